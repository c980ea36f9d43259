#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan (in the tests' build, build/asan)
# and runs each for SECONDS (default 60), starting from its seed corpus in fuzz/corpus/<name>, as
# many at once as there are processors. New inputs go to build/asan/fuzz-corpus/<name>, each
# target's output to build/asan/fuzz-logs/<target>.log, crashes to build/asan/fuzz-artifacts/.
# Optional further arguments name the targets to run (for example fuzz_project_reader).
# ZENTAVO_FUZZ_TIMEOUT sets the seconds one input may take before it counts as a hang (default 10).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
timeout=${ZENTAVO_FUZZ_TIMEOUT:-10}
"$root/scripts/deps.sh"
if ! command -v clang++ >/dev/null; then
    echo "the fuzz targets need clang (Debian's clang and libclang-rt-14-dev)" >&2
    exit 1
fi
build="$root/build/asan"
targets=("$@")
if ((${#targets[@]} == 0)); then
    for src in "$root"/fuzz/fuzz_*.cpp; do
        [[ -e "$src" ]] && targets+=("$(basename "$src" .cpp)")
    done
fi
"$root/scripts/sanitize_build.sh" --target "${targets[@]}"
mkdir -p "$build/fuzz-artifacts" "$build/fuzz-logs"

fuzz_one() {
    local t=$1 name=${1#fuzz_}
    local seeds="$root/fuzz/corpus/$name" work="$build/fuzz-corpus/$name"
    mkdir -p "$work" "$seeds"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$build/fuzz/$t" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$t-" "$work" "$seeds" \
        >"$build/fuzz-logs/$t.log" 2>&1
}

# Runs the targets side by side, one per processor, and reports each as it ends.
declare -A running=()
failed=()
report() {
    local pid=$1 status=$2 t=${running[$1]}
    unset "running[$pid]"
    if ((status == 0)); then
        local runs
        runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' "$build/fuzz-logs/$t.log")
        echo "== $t: ${seconds}s, ${runs:-?} runs, clean"
    else
        echo "== $t: FAILED; the end of build/asan/fuzz-logs/$t.log:"
        tail -n 40 "$build/fuzz-logs/$t.log"
        failed+=("$t")
    fi
}
for t in "${targets[@]}"; do
    while ((${#running[@]} >= $(nproc))); do
        status=0
        wait -n -p done_pid || status=$?
        report "$done_pid" "$status"
    done
    echo "== $t for ${seconds}s"
    fuzz_one "$t" &
    running[$!]=$t
done
while ((${#running[@]} > 0)); do
    status=0
    wait -n -p done_pid || status=$?
    report "$done_pid" "$status"
done
if ((${#failed[@]} > 0)); then
    echo "fuzzing found faults in: ${failed[*]}" >&2
    exit 1
fi
