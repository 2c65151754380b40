#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# make web: both programs built for the browser against a static Qt for WebAssembly, and the
# folder of static files to put on any web host. Qt is built on the first run only and kept.
#   build.sh BUILD-DIR SITE-DIR
set -euo pipefail

build=$1 site=$2
here=$(dirname "$(readlink -f "$0")")
source "$here/emscripten-env.sh"
qt=$brindel_cache/qt-$(host_qt_version)-wasm-static

"$here/build-qt.sh" "$qt"

cd "$brindel_root"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" >/dev/null
cmake --build "$build" --target Brindel_w Brindel_r
"$here/site.sh" "$build" "$qt" "$site"
