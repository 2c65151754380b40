#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the Windows tour drew every picture the Linux one draws, and lists those whose
# size differs: a window or box laid out otherwise, for a person to look at.
set -euo pipefail

linux=$1 windows=$2
missing=0
for picture in "$linux"/*.png; do
    name=$(basename "$picture")
    if [[ ! -f "$windows/$name" ]]; then
        echo "missing: $name" >&2
        missing=1
        continue
    fi
    linux_size=$(identify -format '%wx%h' "$picture")
    windows_size=$(identify -format '%wx%h' "$windows/$name")
    [[ $linux_size == "$windows_size" ]] || echo "size differs: $name Linux $linux_size, Windows $windows_size"
done
exit $missing
