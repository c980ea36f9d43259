#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan and runs each for SECONDS
# (default 60), starting from its seed corpus in fuzz/corpus/<name>. New inputs go to
# build/fuzz/corpus/<name>; crashes to build/fuzz/artifacts/. Optional further arguments name
# the targets to run (for example fuzz_project_reader).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
"$root/scripts/deps.sh"
build="$root/build/fuzz"
if [[ ! -f "$build/build.ninja" ]]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZENTAVO_FUZZ=ON
fi
cmake --build "$build"
targets=("$@")
if ((${#targets[@]} == 0)); then
    for src in "$root"/fuzz/fuzz_*.cpp; do
        [[ -e "$src" ]] && targets+=("$(basename "$src" .cpp)")
    done
fi
mkdir -p "$build/artifacts"
status=0
for t in "${targets[@]}"; do
    name=${t#fuzz_}
    seeds="$root/fuzz/corpus/$name"
    work="$build/corpus/$name"
    mkdir -p "$work" "$seeds"
    echo "== $t for ${seconds}s"
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/artifacts/$t-" "$work" "$seeds"; then
        status=1
    fi
done
exit $status
