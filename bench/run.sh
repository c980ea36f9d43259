#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in the release configuration and runs them. Arguments name benchmark
# executables (for example bench_project); without any, all run. Set BENCH_ARGS for Google
# Benchmark flags such as --benchmark_filter=Load.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/release_build.sh"
build="$root/build/release"
names=("$@")
if ((${#names[@]} == 0)); then
    for src in "$root"/bench/bench_*.cpp; do
        [[ -e "$src" ]] && names+=("$(basename "$src" .cpp)")
    done
fi
for n in "${names[@]}"; do
    echo "== $n"
    # shellcheck disable=SC2086
    "$build/bench/$n" ${BENCH_ARGS:-}
done
