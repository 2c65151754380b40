#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# make web-test: the page tried in headless Chromium and Firefox against the desktop programs
# of the plain build, and the programs' first window against the smallest widget program built
# and served the same way; screenshots and transcripts in BUILD-DIR/web-test.
#   test.sh SITE-DIR WEB-BUILD-DIR BUILD-DIR
set -euo pipefail

site=$1 web_build=$2 build=$3
here=$(dirname "$(readlink -f "$0")")
source "$here/emscripten-env.sh"
cmake --build "$web_build" --target floor_window
# The smallest program is served as the programs are: in their page, kept for visits without a
# network, compressed beside itself.
floor=$web_build/floor-site
mkdir -p "$floor"
cp -p "$web_build"/web/floor_window.{js,wasm} "$web_build"/web/qtloader.js "$floor/"
"$here/program-page.sh" floor_window "$floor"
"$here/offline.sh" "$floor" floor
"$here/compress.sh" "$floor"/*.wasm "$floor"/*.js
exec /usr/bin/python3 "$here/../tests/web_test.py" "$site" "$floor" "$build" \
    "$build/web-test"
