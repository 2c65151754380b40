#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts a Brotli (.br) and a gzip (.gz) copy beside each file, for hosts that serve a file's
# compressed copy to a browser that accepts it. A copy as new as its file, to the second, is kept
# (both tools give a copy its file's time, Brotli in whole seconds).
#   compress.sh FILE...
set -euo pipefail

current() { [ -f "$1$2" ] && [ "$(stat -c %Y "$1")" -le "$(stat -c %Y "$1$2")" ]; }
for file in "$@"; do
    current "$file" .gz || gzip -9 -k -n -f "$file"
    current "$file" .br || brotli -q 11 -k -f "$file" &
done
wait
