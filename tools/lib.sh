# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the project's scripts share; sourced, never run:  source "$(dirname …)/…/tools/lib.sh"

# The repository's top folder, wherever the caller stands.
brindel_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Where the Qt builds for other platforms and the browser's toolchain links are kept between runs.
brindel_cache=${XDG_CACHE_HOME:-$HOME/.cache}/brindel

# The project's version, as CMake declares it.
brindel_version() {
    sed -n 's/^project(Brindel VERSION \([0-9.]*\).*/\1/p' "$brindel_root/CMakeLists.txt"
}

# The upstream version of the host's Qt (6.4.2 for Debian's 6.4.2+dfsg-21), which the static
# Qt builds take their source from.
host_qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev-tools | sed 's/[+~-].*//'
}

# The host's multiarch folder name (x86_64-linux-gnu on a PC), where its Qt keeps its CMake files.
host_multiarch() {
    dpkg-architecture -qDEB_HOST_MULTIARCH
}

# Sets the array root_prefix to what runs a command as root: nothing when root, sudo where it
# can ask or needs not; else prints COMMAND for the user to run and fails.
#   root_prefix_for COMMAND-AS-TEXT
root_prefix_for() {
    if [[ $(id -u) -eq 0 ]]; then
        root_prefix=()
    elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [[ -t 0 ]]; }; then
        root_prefix=(sudo)
    else
        echo "This step needs root. Run:  $1" >&2
        return 1
    fi
}

# Packs the committed source into FILE, as brindel-VERSION/…; says so when the tree has
# changes that are not committed and so not in it.
pack_source() {
    local version
    version=$(brindel_version)
    git -C "$brindel_root" archive --format=tar.gz --prefix="brindel-$version/" -o "$1" HEAD
    git -C "$brindel_root" diff --quiet HEAD ||
        echo "Warning: uncommitted changes are not in the packed source" >&2
}
