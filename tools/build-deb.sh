#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# build-deb.sh BUILD_DIR: packs the programs built in BUILD_DIR (configured by configure.sh,
# so with Debian's hardening flags) and the install rules into the Debian package
# brindel_<version>_<arch>.deb there, with cpack's DEB generator. Prints the package's path last.
set -euo pipefail
build_dir=$(realpath "$1")

cmake --build "$build_dir" --target Brindel_w Brindel_r debian_docs
rm -f "$build_dir"/brindel_*.deb
# Packed in a scratch copy of cpack's own, so that nothing else running on the tree meets it.
(cd "$build_dir" && cpack -G DEB -B "$build_dir/_cpack" >/dev/null)
mv "$build_dir"/_cpack/brindel_*.deb "$build_dir"/
rm -rf "$build_dir/_cpack"
ls "$build_dir"/brindel_*.deb
