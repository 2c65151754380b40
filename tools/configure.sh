#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# configure.sh BUILD_DIR [CMAKE_OPTION...]: configures the project in BUILD_DIR with Ninja. Where
# Debian's dpkg-buildflags is at hand, the programs are compiled with Debian's hardening flags,
# as the Debian package is, and the tree can make that package: the programs `make run` starts
# are the programs the package holds.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build_dir=$1
shift

# A tree made with another compiler is configured afresh: on a new compiler CMake empties the
# tree's cache, and would forget the other options given with it.
fresh=()
for option in "$@"; do
    [[ $option == -DCMAKE_CXX_COMPILER=* && -f $build_dir/CMakeCache.txt ]] || continue
    cached=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
    [[ $(command -v "${option#*=}") == "$(command -v "$cached")" ]] || fresh=(--fresh)
done

options=()
if command -v dpkg-buildflags >/dev/null 2>&1; then
    # dpkg-buildflags maps the directory it runs in out of the debug paths.
    cd "$brindel_root"
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    # The package's programs are stripped, so their debugging information need not be made.
    export DEB_CXXFLAGS_MAINT_STRIP=-g
    options+=(-DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
              -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
              -DBRINDEL_DEBIAN_PACKAGE=ON)
fi
cmake "${fresh[@]}" -S "$brindel_root" -B "$build_dir" -G Ninja "${options[@]}" "$@" >/dev/null
