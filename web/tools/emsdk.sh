#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt's CMake code finds Emscripten through an emsdk folder ($EMSDK/.emscripten naming the
# compiler's folder, and emcc inside it); Debian installs Emscripten elsewhere. This makes that
# folder in DIR out of links to Debian's files, and prints DIR.
set -euo pipefail

emsdk=$1
root=$emsdk/upstream/emscripten
if [[ ! -x "$root/emcc" ]]; then
    mkdir -p "$root"
    ln -sfn /usr/share/emscripten/* "$root/"
    for tool in emcc em++ emar emranlib; do
        ln -sfn "/usr/bin/$tool" "$root/$tool"
    done
    echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$emsdk/.emscripten"
fi
echo "$emsdk"
