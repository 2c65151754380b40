#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints the main window's design size, "WIDTH HEIGHT" in pixels at 100 %, as the programs have
# it in app/WindowDesign.h, the one place it is written.
set -euo pipefail

header=$(dirname "$(readlink -f "$0")")/../app/WindowDesign.h
size=$(sed -n 's/^inline constexpr QSize windowDesign{\([0-9]*\), \([0-9]*\)};$/\1 \2/p' "$header")
if [[ -z $size ]]; then
    echo "No design size in $header" >&2
    exit 1
fi
echo "$size"
