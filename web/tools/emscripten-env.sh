# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the browser's build scripts: Debian's Emscripten as Qt's CMake code finds it (an
# emsdk folder of links in the cache), and the node modules its JavaScript tools need.
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/lib.sh"
EMSDK=$("$(dirname "${BASH_SOURCE[0]}")/emsdk.sh" "$brindel_cache/emsdk")
export EMSDK NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
