#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A real move run of 100,000 files through the core beside the plain rename(2) floor, with the
# run's peak memory; then a test run with preview rows. Usage: bench/run_compare.sh [COUNT]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
count=${1:-100000}
build="$root/build/release"
if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
fi
cmake --build "$build" --target bench_run >&2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/rename_limit" "$root/bench/rename_limit.c"

mkdir "$work/limit" "$work/run"
"$work/rename_limit" create "$work/limit" "$count"
sync
limit=$("$work/rename_limit" rename "$work/limit" "$count" | sed -E 's/.*: ([0-9.]+) ms/\1/')
echo "rename(2) floor: $limit ms"

"$work/rename_limit" create "$work/run" "$count"
sync
ZENTAVO_BENCH_DIR="$work/run" ZENTAVO_BENCH_COUNT="$count" /usr/bin/time -v \
    "$build/bench/bench_run" --benchmark_filter=BM_MoveRun --benchmark_format=json \
    >"$work/move.json" 2>"$work/move.time"
run=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["benchmarks"][0]["real_time"])' "$work/move.json")
peak=$(sed -nE 's/.*Maximum resident set size \(kbytes\): ([0-9]+)/\1/p' "$work/move.time")
echo "move run: $run ms, peak memory $((peak / 1024)) MB"
python3 -c "print(f'ratio run / floor: {$run / $limit:.2f}')"
ls "$work/run" | head -2

ZENTAVO_BENCH_COUNT="$count" /usr/bin/time -v "$build/bench/bench_run" \
    --benchmark_filter=BM_TestRunWithPreview 2>"$work/test.time"
echo "test run peak memory $(( $(sed -nE 's/.*Maximum resident set size \(kbytes\): ([0-9]+)/\1/p' "$work/test.time") / 1024 )) MB (includes making the files)"
