#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# make windows-test, on a virtual screen (xvfb-run): under Wine, the cross-built tests, one
# whole cycle of each program through the tour (a picture after every step, offscreen), one
# whole cycle of each program on screen, clicked through with a screenshot after every step and
# box, then both programs played against Linux's (windows/tests/wine_screen_test.py) and called
# from the command prompt of the unpacked zip (windows/tests/wine_console_test.py). The pictures
# land in BUILD/wine-pictures for a person to look at.
set -euo pipefail

build=$1 linux_build=$2
here=$(dirname "$(readlink -f "$0")")
source "$here/../../tools/lib.sh"
pictures=$build/wine-pictures
export WINEPREFIX=$brindel_cache/wine
# Every Wine process of this run lives in the project's prefix; end them all on the way out.
trap 'wineserver -k 2>/dev/null || true' EXIT

cd "$brindel_root"
cmake --build "$build"
rm -rf "$pictures" && mkdir -p "$pictures"

echo "== The tests under Wine"
ctest --test-dir "$build" --output-on-failure

echo "== One cycle of each program, offscreen"
# For Windows, Qt gathers every program of the build in the build's top folder.
"$here/wine-run.sh" "$build/brindel-tour.exe" "$pictures/tour"
"$here/compare-tour.sh" docs/tour "$pictures/tour"

echo "== Each program on screen"
# As on a new PC: no zoom or language that an earlier run in this prefix remembered.
wine reg delete 'HKCU\Software\Brindel' /f >/dev/null 2>&1 || true
for variant in w r; do
    "$here/screenshot-program.sh" "$build/Brindel_$variant.exe" "$pictures/Brindel_$variant"
done

echo "== Both programs played against Linux's"
/usr/bin/python3 windows/tests/wine_screen_test.py "$build" "$linux_build" "$pictures/played"

echo "== The command prompt"
console=$build/wine-console
rm -rf "$console" && mkdir -p "$console"
version=$(brindel_version)
/usr/bin/python3 windows/tests/wine_console_test.py "dist/brindel-$version-windows-x64.zip" \
    "$linux_build" "$console"
echo "Pictures in $pictures"
