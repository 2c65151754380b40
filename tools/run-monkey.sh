#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lets the monkey loose on both programs with a new seed each run and far more actions than in
# make test (MONKEY_ACTIONS per program, 20000 by default). Prints the seed first, so that a
# failing walk can be repeated with BRINDEL_MONKEY_SEED; the test prints the actions that led
# to a fault, which BRINDEL_MONKEY_REPLAY plays again.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$brindel_root"

build_dir=${BUILD_DIR:-build}
seed=${BRINDEL_MONKEY_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
actions=${MONKEY_ACTIONS:-20000}

echo "Monkey: seed $seed, $actions actions per program"
BRINDEL_MONKEY_SEED=$seed BRINDEL_MONKEY_ACTIONS=$actions QT_QPA_PLATFORM=offscreen \
    "$build_dir/tests/tst_monkey" randomWalk 2>&1 | grep -E '^(QINFO|FAIL|PASS   : TestMonkey::randomWalk|Totals)'
