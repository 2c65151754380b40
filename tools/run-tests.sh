#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# run-tests.sh BUILD_DIR SANITIZE_DIR JOBS: builds the plain tree and runs its tests, JOBS at a
# time, then runs the tests of the sanitized tree; both trees configured. The sanitized tree is
# built from the start beside the plain one at low priority: the plain build and tests come
# first, and the sanitized build takes the cores whenever they wait (on a link, a screen reader,
# a window). Stops at the first tree whose build or tests fail.
set -uo pipefail
build_dir=$1
sanitize_dir=$2
jobs=$3

# Its own process group, so that it can be stopped whole, ninja and compilers with it, when the
# plain tree fails or the run is interrupted.
set -m
nice -n 15 cmake --build "$sanitize_dir" --target brindel_checks >"$sanitize_dir/build.log" 2>&1 &
sanitized=$!
set +m
trap 'kill -- -$sanitized 2>/dev/null' EXIT

cmake --build "$build_dir" || exit
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" || exit
wait $sanitized || { cat "$sanitize_dir/build.log"; exit 1; }
ctest --test-dir "$sanitize_dir" --output-on-failure --parallel "$jobs" --label-exclude '^install$'
