#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages the build needs, if any is missing: with apt-get as root,
# else through sudo, else prints the command to run and stops.
set -euo pipefail

packages=("$@")
missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

command=(apt-get install -y --no-install-recommends "${missing[@]}")
if [[ $(id -u) -eq 0 ]]; then
    prefix=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    prefix=(sudo)
elif command -v sudo >/dev/null 2>&1 && [[ -t 0 ]]; then
    prefix=(sudo)
else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:  sudo apt-get update && sudo ${command[*]}" >&2
    exit 1
fi
echo "Installing ${missing[*]}"
DEBIAN_FRONTEND=noninteractive "${prefix[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${prefix[@]}" "${command[@]}"
