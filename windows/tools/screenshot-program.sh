#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# screenshot-program.sh PROGRAM.exe PREFIX: starts one program under Wine on the current X
# screen, as a Czech student's Windows would show it, and clicks it through one whole cycle:
# a screenshot after every step (PREFIX-step1.png …) and of every box a step opens
# (PREFIX-step4-box1.png …), each box then closed with Enter. Ends the program at the end.
set -euo pipefail

program=$1 picture=$2
here=$(dirname "$(readlink -f "$0")")
name=$(basename "$program" .exe)

# Czech regional settings, as on the students' PCs: numbers with a decimal comma.
WINE_LOCALE=cs_CZ.UTF-8 "$here/wine-run.sh" "$program" &
wine_pid=$!
# Wine may map a window and replace it while the program starts: the window measured is the
# one still there a moment after it was found.
for _ in {1..10}; do
    window=$(timeout 120 xdotool search --sync --onlyvisible --name "Algoritmus selekce" | head -1)
    sleep 1
    geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) && break
done
# The window opens at the top left, and each screenshot shows it alone; its button sits 500
# pixels from the client area's left edge and 19 from its bottom. Wine draws the frame itself,
# as wide on every side.
eval "$geometry"
design=$("$here/../../tools/window-design.sh")
frame=$(((WIDTH - ${design% *}) / 2))
button_x=$((X + frame + 500)) button_y=$((Y + HEIGHT - frame - 19))

screenshot() {
    sleep 2 # Wine repaints asynchronously; give it the time a person would.
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$picture-$1.png"
}
# A message box carries the program's name as its title.
open_box() {
    xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1 || true
}

for step in 1 2 3 4 5 6; do
    xdotool mousemove "$button_x" "$button_y" click 1
    sleep 2
    box=0
    while box_window=$(open_box) && [[ -n "$box_window" ]]; do
        box=$((box + 1))
        if ((box > 5)); then
            echo "$name: step $step keeps opening boxes" >&2
            exit 1
        fi
        screenshot "step$step-box$box"
        xdotool key Return
        # Wine takes a moment to take a closed box off the screen.
        for _ in {1..20}; do
            [[ "$(open_box)" == "$box_window" ]] || break
            sleep 0.25
        done
        sleep 1
    done
    screenshot "step$step"
done
kill "$wine_pid"
wait "$wine_pid" 2>/dev/null || true
