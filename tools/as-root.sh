#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one command as root: directly when root, through sudo when it can, else prints the
# command to run by hand and fails.
set -euo pipefail

if [[ $(id -u) -eq 0 ]]; then
    exec "$@"
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [[ -t 0 ]]; }; then
    exec sudo "$@"
fi
echo "This step needs root. Run:  sudo ${*@Q}" >&2
exit 1
