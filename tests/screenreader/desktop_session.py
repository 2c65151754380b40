# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A desktop of its own for one run of a program under a screen reader: its own home, runtime
# directory and Czech locale, a virtual X server on a free display, a session bus and a window
# manager. Every process started in it ends when it closes, also on failure; processes this one
# had started before the desktop opened (a web server the desktop's browser reads) go on.
import ctypes
import os
import select
import signal
import subprocess
import time

from waiting import CheckFailed, wait_for

LOCALE = "cs_CZ.UTF-8"
SCREEN = "1280x1024x24"
# How long a process has to end on SIGTERM before it gets SIGKILL.
STOP_GRACE = 5.0

_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36
_libc = ctypes.CDLL(None, use_errno=True)


class PrivateDesktop:
    """Use as a context manager; `env` is the environment of every process in the desktop."""

    def __init__(self, directory, screen=SCREEN):
        self.directory = directory
        self.screen = screen
        self.env = {}
        # Names and exit statuses of the processes that ended before the desktop closed.
        self.ended_early = []
        self._processes = []
        self._names = {}
        self._spared = set()

    def __enter__(self):
        # Processes that leave their parent (the accessibility bus, services the bus starts)
        # become this process's children, so that closing can find and end them.
        _libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        self._spared = set(_children())
        try:
            self._make_environment()
            self._start_x_server()
            self._start_session_bus()
            self._start_window_manager()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exception):
        self.close()

    def start(self, name, command, pipes=False, pass_fds=(), cwd=None):
        """Starts `command` in the desktop (in the folder `cwd`, if given), talking through pipes
        or with its output in NAME.log in the directory (its error output goes there in any
        case)."""
        with open(os.path.join(self.directory, name + ".log"), "wb") as log:
            process = subprocess.Popen(
                command, env=self.env, pass_fds=pass_fds, preexec_fn=_die_with_parent, cwd=cwd,
                stdin=subprocess.PIPE if pipes else subprocess.DEVNULL,
                stdout=subprocess.PIPE if pipes else log, stderr=log, text=pipes)
        self._processes.append(process)
        self._names[process] = name
        return process

    def run(self, *command):
        """Runs a short command in the desktop and returns its standard output."""
        done = subprocess.run(command, env=self.env, capture_output=True, text=True)
        if done.returncode != 0:
            raise CheckFailed(f"{' '.join(command)} failed with status {done.returncode}:\n"
                              f"{done.stderr}")
        return done.stdout

    def close(self):
        for process in reversed(self._processes):
            if process.poll() is not None:
                self.ended_early.append((self._names[process], process.returncode))
            _stop(process)
        self._processes.clear()
        _stop_orphans(self._spared)

    def _make_environment(self):
        home = os.path.join(self.directory, "home")
        runtime = os.path.join(self.directory, "runtime")
        locales = os.path.join(self.directory, "locale")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        os.makedirs(locales)
        subprocess.run(["localedef", "-i", "cs_CZ", "-f", "UTF-8",
                        os.path.join(locales, LOCALE)], check=True)
        # Nothing else of the caller's environment: not its display, bus, or Qt platform.
        self.env = {"PATH": os.environ["PATH"], "HOME": home, "XDG_RUNTIME_DIR": runtime,
                    "LOCPATH": locales, "LANG": LOCALE, "LC_ALL": LOCALE}

    def _start_x_server(self):
        display_pipe, display_writer = os.pipe()
        # Without -noreset the server starts afresh whenever its last client leaves, and drops
        # a client connecting meanwhile: the window manager, while xprop asks whether it runs.
        self.start("xvfb", ["Xvfb", "-displayfd", str(display_writer), "-screen", "0", self.screen,
                            "-nolisten", "tcp", "-noreset"], pass_fds=[display_writer])
        os.close(display_writer)
        self.env["DISPLAY"] = ":" + _first_line(display_pipe, "the X server's display number")

    def _start_session_bus(self):
        address_pipe, address_writer = os.pipe()
        self.start("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            "--address=unix:path=" + os.path.join(self.directory, "bus"),
                            f"--print-address={address_writer}"], pass_fds=[address_writer])
        os.close(address_writer)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _first_line(address_pipe, "the session bus")

    def _start_window_manager(self):
        self.start("openbox", ["openbox", "--sm-disable"])
        wait_for(lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                 "the window manager to run")


def _die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def _first_line(pipe, what, timeout=20.0):
    """The first line a starting process writes to `pipe`; fails if it ends or hangs first."""
    with os.fdopen(pipe, "rb") as reader:
        if not select.select([reader], [], [], timeout)[0]:
            raise CheckFailed(f"waited {timeout:.0f} s for {what}")
        line = reader.readline().decode().strip()
    if not line:
        raise CheckFailed(f"no {what}: the process ended")
    return line


def _stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(STOP_GRACE)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def _children():
    """The ids of this process's children, living or ended but not yet waited for."""
    me = os.getpid()
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                # The fields after the command name, which is in parentheses and may hold any.
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == me:
            children.append(int(entry))
    return children


def _reap(pid):
    """True once `pid` has ended and been waited for."""
    try:
        return os.waitpid(pid, os.WNOHANG)[0] == pid
    except ChildProcessError:
        return True


def _stop_orphans(spared):
    """Ends the processes that became this one's children when their parents ended, all but
    those in `spared`; ending one may leave its own children to this process, hence the
    rounds."""
    for sig in (signal.SIGTERM, signal.SIGTERM, signal.SIGKILL, signal.SIGKILL):
        orphans = [pid for pid in _children() if pid not in spared]
        if not orphans:
            return
        for pid in orphans:
            os.kill(pid, sig)
        deadline = time.monotonic() + STOP_GRACE
        while orphans and time.monotonic() < deadline:
            orphans = [pid for pid in orphans if not _reap(pid)]
            time.sleep(0.05)
