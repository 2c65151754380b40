#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages the build needs, if any is missing: with apt-get as root,
# else through sudo, else prints the command to run and stops.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

packages=("$@")
missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

command=(apt-get install -y --no-install-recommends "${missing[@]}")
echo "Missing packages: ${missing[*]}" >&2
root_prefix_for "sudo apt-get update && sudo ${command[*]}"
echo "Installing ${missing[*]}"
DEBIAN_FRONTEND=noninteractive "${root_prefix[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${root_prefix[@]}" "${command[@]}"
