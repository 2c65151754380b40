#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a static Qt from Debian's qtbase source into PREFIX, once: a finished build is kept
# between runs and reused. The cross builds (Windows, the browser) differ only in the patches
# they apply to the source, the configure arguments they pass after PREFIX, and a line on how
# long it takes. A patch is made for one Qt version and applied to that version only: another
# Qt is built without it, with a warning, rather than not at all. A build made with other
# patches is made again.
#   build-static.sh PREFIX "for Windows (once per Qt version; it takes a while)" \
#       [--patch-for QT-VERSION FILE]... CONFIGURE-ARGS [-- CMAKE-ARGS]
set -euo pipefail

prefix=$1
what=$2
shift 2
here=$(dirname "$(readlink -f "$0")")
source "$here/../lib.sh"
patches=()
while [[ ${1:-} == --patch-for ]]; do
    if [[ $2 == "$(host_qt_version)" ]]; then
        patches+=("$(readlink -f "$3")")
    else
        echo "Warning: $(basename "$3") was made for Qt $2; Qt $(host_qt_version) is built without it" >&2
    fi
    shift 3
done
# A build with no patches is marked by an empty file.
stamp=$( ((${#patches[@]})) && cat "${patches[@]}" | sha256sum | cut -d' ' -f1 || true)
[[ -f "$prefix/.complete" && "$(cat "$prefix/.complete")" == "$stamp" ]] && exit 0

work=$prefix.work
echo "Building Qt $what into $prefix (once)"
"$here/fetch-source.sh" "$work"
for patch in "${patches[@]}"; do
    patch -d "$work/qtbase" -p1 --forward --quiet <"$patch"
done
rm -rf "$prefix" "$work/build" && mkdir -p "$work/build"
cd "$work/build"

# The host's own Qt (Debian's) provides moc, rcc and the other tools the build runs.
[[ " $* " == *" -- "* ]] || set -- "$@" --
"$work/qtbase/configure" -prefix "$prefix" -release -static \
    -qt-host-path /usr -nomake examples -nomake tests "$@" \
    -DQt6HostInfo_DIR="/usr/lib/$(host_multiarch)/cmake/Qt6HostInfo"

cmake --build . --parallel
cmake --install .
cp "$work/qtbase/DEBIAN_VERSION" "$prefix/"
cp "$work/qtbase/debian/copyright" "$prefix/DEBIAN_COPYRIGHT"
printf '%s' "$stamp" >"$prefix/.complete"
rm -rf "$work"
