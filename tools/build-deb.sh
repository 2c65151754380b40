#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package brindel_<version>_<arch>.deb in BUILD_DIR (default build-deb):
# both programs compiled with Debian's hardening flags, then cpack's DEB generator over the
# install rules. Prints the package's path last.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(realpath -m "${1:-$source_dir/build-deb}")

# dpkg-buildflags maps the directory it runs in out of the debug paths.
cd "$source_dir"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The package's programs are stripped, so their debugging information need not be made.
export DEB_CXXFLAGS_MAINT_STRIP=-g
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

# Only what the package holds is built.
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DBUILD_TESTING=OFF -DBRINDEL_DEBIAN_PACKAGE=ON \
      >/dev/null
cmake --build "$build_dir" --target Brindel_w Brindel_r debian_docs
# cpack strips the programs; like Debian's own dh_strip, the compilers' notes in .comment go too.
for program in Brindel_w Brindel_r; do
    objcopy --remove-section=.comment "$build_dir/app/$program"
done
rm -f "$build_dir"/brindel_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
ls "$build_dir"/brindel_*.deb
