#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the page that runs PROGRAM (PROGRAM.js and .wasm beside it) into DIR, with the icon it
# shows and the scripts of the page around the program: the programs' pages and the smallest
# program's, which the web test measures them against, are the same page.
#   program-page.sh PROGRAM DIR
set -euo pipefail

program=$1 dir=$2
source "$(dirname "$0")/../../tools/lib.sh"
# The page lays the window out from its design size.
design=$("$brindel_root/tools/window-design.sh")
sed -e "s/@PROGRAM@/$program/g" -e "s/@DESIGN_WIDTH@/${design% *}/" \
    -e "s/@DESIGN_HEIGHT@/${design#* }/" "$brindel_root/web/program.html" >"$dir/$program.html"
cp "$brindel_root/app/data/cz.brindel.Brindel.png" "$dir/brindel.png"
cp "$brindel_root"/web/{mirror,page,offline}.js "$dir/"
