#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Packs the cross-built programs into DIST/brindel-VERSION-windows-x64.zip with what their
# licences ask to travel with them: the GPL, the project's source, where Qt's source is, and
# the notices of Qt's bundled libraries and of the compiler's runtime.
set -euo pipefail
# For Windows, Qt gathers every program of the build in the build's top folder.

build=$1 qt=$2 dist=$3
source "$(dirname "$0")/../../tools/lib.sh"
version=$(brindel_version)
name=brindel-$version-windows-x64
stage=$build/package/$name
rm -rf "$stage" && mkdir -p "$stage/licenses" "$dist"
dist=$(cd "$dist" && pwd)

for program in Brindel_w Brindel_r; do
    for file in "$program.exe" "$program.com"; do
        x86_64-w64-mingw32-strip -o "$stage/$file" "$build/$file"
    done
done
pack_source "$stage/brindel-$version-source.tar.gz"

# Windows' own editor shows text best with CRLF line ends.
crlf() { sed 's/\r*$/\r/' "$1" > "$2"; }
crlf /usr/share/common-licenses/GPL-3 "$stage/COPYING.txt"
crlf "$qt/DEBIAN_COPYRIGHT" "$stage/licenses/qt6-base.txt"
crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/mingw-w64-runtime.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc-runtime.txt"

qt_package=$(cat "$qt/DEBIAN_VERSION")
crlf /dev/stdin "$stage/README.txt" <<TEXT
Brindel $version for 64-bit Windows 10 and 11

A classroom demonstration of tournament selection, the genetic-algorithm operator.
Unpack the folder anywhere and start a program; nothing needs to be installed.

  Brindel_w.exe   selection without replacement
  Brindel_r.exe   selection with replacement

Press the button (or Enter, or Space) for each step; Enter closes a message box.

From a command prompt or PowerShell in this folder, the programs take options:
  .\Brindel_w --help                         lists them
  .\Brindel_w --seed 7                       lesson 7: the same draws every time
  .\Brindel_w --law 100000 --csv law.csv     counts the law into a table, no window
There Brindel_w.com and Brindel_r.com answer: each starts the program beside it on
the console and waits for it. Double-click the .exe files to use the window.

Licence
Brindel is free software: you can redistribute it and/or modify it under the terms of the
GNU General Public License as published by the Free Software Foundation, either version 3 of
the License, or (at your option) any later version. It comes WITHOUT ANY WARRANTY. The
licence is in COPYING.txt; the complete source of this version is
brindel-$version-source.tar.gz beside this file.

Each program contains Qt $qt_package (the qtbase module), linked in statically and used under
the GNU General Public License version 3; Qt is (c) The Qt Company Ltd. and other
contributors. Its source is Debian's source package qt6-base, version $qt_package:
  apt-get source qt6-base=$qt_package
on Debian 12 with source entries enabled, and kept in Debian's snapshot archive.
windows/tools/build-qt.sh in Brindel's source builds it exactly as shipped here.
The notices of the libraries bundled with Qt are in licenses/qt6-base.txt; those of the
compiler's runtime (mingw-w64, GCC) in licenses/.
TEXT

rm -f "$dist/$name.zip"
(cd "$stage/.." && zip -qrX9 "$dist/$name.zip" "$name")
echo "Packed $dist/$name.zip ($(du -h "$dist/$name.zip" | cut -f1))"
