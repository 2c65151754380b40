#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Qt Test program under Wine for ctest. With no console window, Qt Test for Windows
# writes its log to the debugger only; it is sent to the standard error stream instead.
exec "$(dirname "$(readlink -f "$0")")/wine-run.sh" "$@" -o 'Z:\dev\stderr,txt'
