#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with clang in their own build directory and fuzzes them side by side,
# one per core, each for FUZZ_SECONDS (300 by default), starting from its committed corpus.
# Inputs that reach new code go to a scratch directory, never into the committed corpus. Fails
# on any crash, failed check, sanitizer report or hang, keeping the input that caused it;
# prints how many inputs each target tried.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$brindel_root"

build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-300}
targets=(fuzz_conversion fuzz_askinteger)

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DBRINDEL_FUZZ=ON >/dev/null
cmake --build "$build_dir" --target "${targets[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$artifacts"

fuzz() {
    local target=$1
    local options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
        -artifact_prefix="$artifacts/$target-")
    [[ -f "tests/fuzz/$target.dict" ]] && options+=(-dict="tests/fuzz/$target.dict")
    mkdir -p "$scratch/$target"
    # libFuzzer adds new inputs to the first directory only: the scratch one.
    "$build_dir/tests/fuzz/$target" "${options[@]}" "$scratch/$target" \
        "tests/fuzz/corpus/$target" >"$scratch/$target.log" 2>&1
}

echo "Fuzzing ${targets[*]} for $seconds s each"
pids=()
for target in "${targets[@]}"; do
    fuzz "$target" &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    log="$scratch/$target.log"
    if wait "${pids[$i]}"; then
        result="passed"
    else
        result="FAILED (input kept in $artifacts)"
        failed=1
        tail -n 40 "$log"
    fi
    tried=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: $result, ${tried:-no} inputs tried in $seconds s"
done
exit "$failed"
