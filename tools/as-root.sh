#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one command as root: directly when root, through sudo when it can, else prints the
# command to run by hand and fails.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

root_prefix_for "sudo ${*@Q}"
exec "${root_prefix[@]}" "$@"
