#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The static Qt for the browser (WebAssembly), built once into PREFIX with Debian's Emscripten.
# Only what the programs use is built, and optimised for size, to keep the download small:
# Widgets, no threads, no network, no image formats besides PNG. Its compositor redraws only
# what changed on the canvas, and keeps each window's frame on the GPU while it stays the same
# (qt-compositor.patch, for Qt 6.4.2: later Qt versions replace that compositor).
set -euo pipefail

here=$(dirname "$(readlink -f "$0")")
source "$here/emscripten-env.sh"

exec "$here/../../tools/qt/build-static.sh" "$1" "for the browser (once per Qt version; it takes a while)" \
    --patch-for 6.4.2 "$here/qt-compositor.patch" \
    -xplatform wasm-emscripten -optimize-size -no-warnings-are-errors \
    -no-dbus -no-icu -no-feature-network -no-feature-sql -no-feature-printsupport \
    -no-feature-concurrent -no-feature-zstd -no-feature-jpeg -no-feature-gif -no-feature-ico \
    -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader \
    -no-feature-textmarkdownwriter -no-feature-sessionmanager \
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion
