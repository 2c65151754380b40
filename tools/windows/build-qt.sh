#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a static Qt for 64-bit Windows from Debian's qtbase source, once: a finished build
# in PREFIX is kept between runs and reused. Only what Widgets and Qt Test need is built.
set -euo pipefail

prefix=$1
here=$(dirname "$(readlink -f "$0")")
[[ -f "$prefix/.complete" ]] && exit 0

work=$(dirname "$prefix")/qt-work
echo "Building Qt for Windows into $prefix (once; about 30 minutes on two cores)"
"$here/fetch-qt-source.sh" "$work"
rm -rf "$prefix" "$work/build" && mkdir -p "$work/build"
cd "$work/build"

# Debian's source lacks the wintab headers that tablet events need; with Direct2D off, the
# DirectWrite 3 font database does not link in this Qt version.
"$work/qtbase/configure" -prefix "$prefix" -release -static -static-runtime \
    -xplatform win32-g++ -qt-host-path /usr \
    -nomake examples -nomake tests \
    -no-opengl -no-dbus -no-icu -no-feature-network -no-feature-sql \
    -no-feature-printsupport -no-feature-concurrent -no-feature-zstd \
    -no-feature-direct2d -no-feature-directwrite3 -no-feature-tabletevent \
    -qt-zlib -qt-libpng -no-feature-jpeg -qt-pcre -qt-harfbuzz -qt-freetype \
    -qt-doubleconversion \
    -- -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo

cmake --build . --parallel
cmake --install .
cp "$work/qtbase/DEBIAN_VERSION" "$prefix/"
cp "$work/qtbase/debian/copyright" "$prefix/DEBIAN_COPYRIGHT"
touch "$prefix/.complete"
rm -rf "$work"
