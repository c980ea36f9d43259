#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with ASan and UBSan (clang) and runs every test
# through CTest.
# Extra arguments go to ctest (for example -L calc). Without them every fuzz target then runs for a
# short while too (ZENTAVO_FUZZ_SECONDS each, default 30; 0 skips it), so that a parser regression
# shows here and not only in a long fuzzing run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build/asan"
"$root/scripts/sanitize_build.sh"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"

fuzz_seconds=${ZENTAVO_FUZZ_SECONDS:-30}
if (($# == 0 && fuzz_seconds > 0)); then
    # A loaded machine must not turn a slow but finite input into a reported hang.
    ZENTAVO_FUZZ_TIMEOUT=${ZENTAVO_FUZZ_TIMEOUT:-30} "$root/fuzz/run.sh" "$fuzz_seconds"
fi
