#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts one program under Wine on the current X screen, clicks its button through three
# steps and screenshots the screen, then again with the first box of step 4 open, and closes it.
set -euo pipefail

program=$1 picture=$2
here=$(dirname "$(readlink -f "$0")")

"$here/wine-run.sh" "$program" &
wine_pid=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name "Algoritmus selekce" | head -1)
# The window opens at the top left; its button sits 500 pixels from the client area's left
# edge and 19 from its bottom. Wine draws the frame itself, as wide on every side.
eval "$(xdotool getwindowgeometry --shell "$window")"
frame=$(((WIDTH - 951) / 2))
button_x=$((X + frame + 500)) button_y=$((Y + HEIGHT - frame - 19))

step() {
    xdotool mousemove "$button_x" "$button_y" click 1
    sleep 2 # Wine repaints asynchronously; give it the time a person would.
}
for _ in 1 2 3; do step; done
import -window root "$picture-step3.png"
step
import -window root "$picture-step4-box1.png"
xdotool key Return
sleep 1
kill "$wine_pid"
wait "$wine_pid" 2>/dev/null || true
