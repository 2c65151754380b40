#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""make windows-test, at the command prompt: the Windows zip unpacked into a folder with Czech
letters, as a Czech teacher would, and both programs called from a batch file in Wine's command
prompt on a console in code page 852 (a Czech Windows' console), read as the console shows it
(through a terminal): --help, --version, a refused argument and --law with a Czech file name
each answer before the next command runs, in letters the console shows right, with the exit
code the batch file sees; the table --law writes is byte for byte the Linux program's.

    wine_console_test.py ZIP LINUX-BUILD WORK-DIR
"""

import os
import re
import subprocess
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
WINE_RUN = os.path.join(HERE, "..", "tools", "wine-run.sh")
FOLDER = "Výuka selekce – Žluťoučký kůň"
TABLE = "Výsledky žáků.csv"
LAW = ["--law", "1000", "--seed", "7"]


def batch(program):
    """A teacher's batch file: each command, then the exit code it left. A Czech Windows'
    command prompt reads a batch file in the console's code page, 852."""
    lines = ["@echo off", "chcp 852 >nul"]
    for name, arguments in (("help", "--help"), ("version", "--version"),
                            ("refused", "--seed x"),
                            ("law", " ".join(LAW) + f' --csv "{program}-{TABLE}"')):
        lines += [f"{program} {arguments}", f"echo END {name} %errorlevel%"]
    return ("\r\n".join(lines) + "\r\n").encode("cp852")


def console_of(folder, program, locales):
    """What the console shows for the batch file, as the terminal Wine draws it on gets it."""
    with open(os.path.join(folder, "teacher.cmd"), "wb") as file:
        file.write(batch(program))
    environment = dict(os.environ, LOCPATH=locales, LC_ALL="cs_CZ.UTF-8")
    # A console wide enough that no line the test looks for is wrapped.
    shown = subprocess.run(["script", "-qec", f"stty cols 250; {WINE_RUN} cmd /c teacher.cmd",
                            "/dev/null"],
                           cwd=folder, env=environment, capture_output=True, timeout=300)
    # The terminal's own codes (the cursor shown and hidden), and its line ends.
    text = shown.stdout.decode("utf-8", errors="replace")
    return re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", text).replace("\r", "")


def answers(shown):
    """Each command's name: what the console showed for it, and its exit code."""
    found, before = {}, 0
    for match in re.finditer(r"^END (\w+) (-?\d+)$", shown, re.MULTILINE):
        found[match.group(1)] = (shown[before:match.start()], int(match.group(2)))
        before = match.end()
    return found


def check(program, folder, linux_build, shown):
    failures = []
    got = answers(shown)
    expected = {
        "help": ("--law <N>", 0),
        "version": (f"{program} ", 0),
        "refused": ('--seed takes a whole number from 0 to 4294967295, not "x".', 2),
        "law": (f"{program}: 1000 cycles of lesson 7 written to {program}-{TABLE}; "
                "chi-squared", 0),
    }
    for name, (text, code) in expected.items():
        if name not in got:
            failures.append(f"{program}: the console shows no end of its {name} command")
        elif text not in got[name][0] or got[name][1] != code:
            failures.append(f"{program} {name}: the console showed\n{got[name][0]}\nwith exit "
                            f"code {got[name][1]}, not a line with \"{text}\" and {code}")
    linux_table = os.path.join(folder, f"linux-{program}.csv")
    subprocess.run([os.path.join(linux_build, "app", program)] + LAW + ["--csv", linux_table],
                   check=True, capture_output=True)
    windows_table = os.path.join(folder, f"{program}-{TABLE}")
    if not os.path.exists(windows_table):
        failures.append(f"{program}: --law wrote no {TABLE}")
    elif open(windows_table, "rb").read() != open(linux_table, "rb").read():
        failures.append(f"{program}: {windows_table} differs from Linux's {linux_table}")
    return failures


def main(package, linux_build, work):
    # Absolute, as the console runs in the unpacked folder and reads its locale from `work`.
    work = os.path.abspath(work)
    root = os.path.join(work, FOLDER)
    with zipfile.ZipFile(package) as archive:
        archive.extractall(root)
    folder = os.path.join(root, os.path.splitext(os.path.basename(package))[0])
    locales = os.path.join(work, "locale")
    os.makedirs(locales, exist_ok=True)
    subprocess.run(["localedef", "-i", "cs_CZ", "-f", "UTF-8",
                    os.path.join(locales, "cs_CZ.UTF-8")], check=True)
    failures = []
    for program in ("Brindel_w", "Brindel_r"):
        shown = console_of(folder, program, locales)
        with open(os.path.join(work, f"console-{program}.txt"), "w") as file:
            file.write(shown)
        failures += check(program, folder, linux_build, shown)
    if failures:
        print("FAILED:\n" + "\n\n".join(failures))
        return 1
    print(f"The console answered both programs in {FOLDER}; what it showed is in {work}")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
