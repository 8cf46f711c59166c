#!/usr/bin/env bash
# Builds everything and runs every test twice: a gcc build with warnings as errors, then a
# clang build under AddressSanitizer and UndefinedBehaviorSanitizer that also replays the
# fuzzers' saved corpora.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"

cmake -S "$root" -B "$root/build/test-gcc" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=g++ -DMDX_WERROR=ON -DMDX_BENCH=ON
cmake --build "$root/build/test-gcc" -j"$jobs"
ctest --test-dir "$root/build/test-gcc" --output-on-failure -j"$jobs"

cmake -S "$root" -B "$root/build/test-asan" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DMDX_WERROR=ON -DMDX_SANITIZE=ON -DMDX_FUZZ=ON
cmake --build "$root/build/test-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build/test-asan" --output-on-failure -j"$jobs"
