#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Unpacks Debian's source of qtbase, the same version as the host's Qt tools, into DIR.
# Enables Debian's source entries first when apt has none.
set -euo pipefail

dest=$1
here=$(dirname "$(readlink -f "$0")")
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools) # the whole Debian version

# Source entries mirror the binary ones the machine already uses.
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        copy="sed 's/^Types: deb\$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >/etc/apt/sources.list.d/brindel-sources.sources"
    else
        copy="grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >/etc/apt/sources.list.d/brindel-sources.list"
    fi
    echo "Enabling Debian's source packages"
    "$here/../as-root.sh" sh -c "$copy && apt-get update -qq"
fi

rm -rf "$dest" && mkdir -p "$dest"
cd "$dest"
apt-get source --download-only "qt6-base=$version"
dpkg-source --no-check -x ./*.dsc qtbase
echo "$version" > qtbase/DEBIAN_VERSION
