#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# play-packaged-cycle.sh BUILD_DIR SCRATCH_DIR: unpacks the Debian package built in BUILD_DIR
# into SCRATCH_DIR and plays one whole cycle of each program from there on a virtual X server,
# the way a user does it with the keyboard: seven presses of Enter on the main window, and
# Enter on each message box of the tournaments. Checks the window title, that the program
# lives after every press, that the tournaments show the expected number of boxes, and that
# the program quits with status 0 when its window is closed.
set -euo pipefail
build_dir=$1
scratch_dir=$2
here=$(cd "$(dirname "$0")" && pwd)

if [[ -z "${DISPLAY:-}" ]]; then
    # -a picks a free display number, so that parallel runs do not meet.
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
# Nothing of the test set-up may reach the programs: they run on the X server, as installed,
# with no zoom or language a user chose before.
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME=$scratch_dir/config

packages=("$build_dir"/brindel_*.deb)
rm -rf "$scratch_dir"
mkdir -p "$scratch_dir"
dpkg-deb -x "${packages[0]}" "$scratch_dir"

fail()
{
    echo "FAIL: $*" >&2
    [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null
    exit 1
}

# wait_for_window ARGS...: the id of the first visible window that `xdotool search ARGS` finds,
# once it is mapped; fails if none comes within half a minute (a hung program).
wait_for_window()
{
    { timeout 30 xdotool search --sync --onlyvisible "$@" || true; } | head -n 1
}

# wait_while COMMAND...: waits for up to half a minute while COMMAND succeeds; fails if it still
# does then.
wait_while()
{
    for _ in $(seq 300); do
        "$@" || return 0
        sleep 0.1
    done
    return 1
}

box_open()
{
    xdotool search --onlyvisible --name "^$program\$" | grep -qx "$1"
}

running()
{
    kill -0 "$pid" 2>/dev/null
}

press_enter_on()
{
    xdotool windowfocus --sync "$1" key Return
    running || fail "$program died after a press of Enter"
}

# play PROGRAM TITLE BOXES: one cycle of PROGRAM, whose main window has the title TITLE and whose
# tournaments (the fourth press) end with BOXES message boxes.
play()
{
    program=$1
    local title=$2 boxes=$3 window box press shown
    "$scratch_dir/usr/bin/$program" &
    pid=$!
    window=$(wait_for_window --pid "$pid" --name "^Algoritmus selekce")
    [[ -n "$window" ]] || fail "$program showed no main window"
    [[ "$(xdotool getwindowname "$window")" == "$title" ]] ||
        fail "$program's window is called '$(xdotool getwindowname "$window")', not '$title'"

    for press in 1 2 3 4 5 6 7; do
        press_enter_on "$window"
        [[ $press -eq 4 ]] || continue
        # The boxes carry the program's name as their title.
        for ((shown = 1; shown <= boxes; shown++)); do
            box=$(wait_for_window --name "^$program\$")
            [[ -n "$box" ]] || fail "$program showed $((shown - 1)) boxes, not $boxes"
            press_enter_on "$box"
            wait_while box_open "$box" || fail "$program's box $shown did not close on Enter"
        done
    done

    # A box left open would keep the window from closing, and the program from quitting.
    python3 "$here/close-window.py" "$window"
    wait_while running || fail "$program did not quit when its window was closed (is a box still open?)"
    local status=0
    wait "$pid" || status=$?
    pid=
    [[ $status -eq 0 ]] || fail "$program quit with status $status"
    echo "$program: one cycle, $boxes boxes, quit with status 0"
}

play Brindel_w "Algoritmus selekce - TournamentSelect_w - bez substituce - Turnajová selekce" 3
play Brindel_r "Algoritmus selekce - TournamentSelect_r - se substitucí - Turnajová selekce" 2
