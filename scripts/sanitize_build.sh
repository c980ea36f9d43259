#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures (once) and builds build/asan: the tests' build, with ASan and UBSan. With clang, the
# same build also makes the libFuzzer executables, so that the tests and the fuzzing share one
# build. Extra arguments go to cmake --build (for example --target fuzz_calc_expression).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/asan"
compiler=g++
command -v clang++ >/dev/null && compiler=clang++
cache="$build/CMakeCache.txt"
if [[ -f "$cache" ]] && ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=.*/$compiler\$" "$cache"; then
    # A build made by an earlier compiler cannot be switched in place.
    rm -rf "$build"
fi
if [[ ! -f "$build/build.ninja" ]]; then
    cc=gcc
    [[ $compiler == clang++ ]] && cc=clang
    CC=$cc CXX=$compiler cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DZENTAVO_SANITIZE=ON
fi
cmake --build "$build" "$@"
