#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The static Qt for 64-bit Windows, built once into PREFIX: only what Widgets and Qt Test need.
set -euo pipefail

here=$(dirname "$(readlink -f "$0")")

# Debian's source lacks the wintab headers that tablet events need; with Direct2D off, the
# DirectWrite 3 font database does not link in this Qt version.
exec "$here/../../tools/qt/build-static.sh" "$1" "for Windows (once per Qt version; it takes a while)" \
    -static-runtime -xplatform win32-g++ \
    -no-opengl -no-dbus -no-icu -no-feature-network -no-feature-sql \
    -no-feature-printsupport -no-feature-concurrent -no-feature-zstd \
    -no-feature-direct2d -no-feature-directwrite3 -no-feature-tabletevent \
    -qt-zlib -qt-libpng -no-feature-jpeg -qt-pcre -qt-harfbuzz -qt-freetype \
    -qt-doubleconversion \
    -- -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake"
