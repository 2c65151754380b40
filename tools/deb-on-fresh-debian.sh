#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# deb-on-fresh-debian.sh PACKAGE [FOLDER]: installs the package into a minimal Debian 12 made
# by debootstrap in FOLDER (kept for the next run) or in a scratch folder, as on a machine that
# has nothing else: apt must resolve every dependency from Debian alone, and each program must
# then find its libraries and start. Needs root (debootstrap, chroot) and Debian's mirror.
set -euo pipefail

package=$(readlink -f "$1")
system=${2:-}
if [[ -z "$system" ]]; then
    system=$(mktemp -d /var/tmp/brindel-bookworm.XXXXXX)
    trap 'rm -rf "$system"' EXIT
fi
mirror=http://deb.debian.org/debian

if [[ ! -x "$system/usr/bin/apt-get" ]]; then
    echo "== A minimal Debian 12 in $system"
    debootstrap --variant=minbase bookworm "$system" "$mirror" >/dev/null
fi
# A fresh installation follows its release's updates and security fixes.
cat >"$system/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
cp "$package" "$system/tmp/"
inside_package=/tmp/$(basename "$package")
inside() {
    chroot "$system" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"
}
inside apt-get update -qq

echo "== apt-get install --simulate .$inside_package"
inside apt-get install --simulate "$inside_package" | grep -E '^[0-9]+ upgraded'
# The maintainer scripts of a first installation talk a lot; their words matter only on failure.
if ! inside apt-get install -y -qq "$inside_package" >"$system/tmp/install.log" 2>&1; then
    cat "$system/tmp/install.log" >&2
    exit 1
fi

for program in Brindel_w Brindel_r; do
    # Still running after three seconds: it has started and waits for its user.
    status=0
    inside env QT_QPA_PLATFORM=offscreen timeout 3 "/usr/bin/$program" 2>/dev/null || status=$?
    if [[ $status -ne 124 ]]; then
        echo "$program ended with status $status instead of waiting for its user" >&2
        exit 1
    fi
    echo "$program starts"
done
