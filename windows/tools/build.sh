#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# make windows: both programs cross-built for 64-bit Windows against a static Qt, and the zip
# to hand to a Windows user. The Qt is built on the first run only and kept in the cache.
set -euo pipefail

build=$1
here=$(dirname "$(readlink -f "$0")")
source "$here/../../tools/lib.sh"
qt=$brindel_cache/qt-$(host_qt_version)-win64-static

"$here/build-qt.sh" "$qt"

cd "$brindel_root"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run.sh" \
    -DBRINDEL_QTEST_ARGUMENTS='-o;Z:\dev\stderr,txt' >/dev/null
cmake --build "$build" --target Brindel_w Brindel_r
"$here/package.sh" "$build" "$qt" dist
