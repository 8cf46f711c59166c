#!/usr/bin/env bash
# Builds everything and runs every test: a gcc build with warnings as errors, then the
# program as a packager builds it (Release, -O3) with its whole-program tests, then a clang
# build under AddressSanitizer and UndefinedBehaviorSanitizer that also replays the fuzzers'
# saved corpora. First the C++ files are checked against .clang-format (MDX_FORMAT_CHECK=0
# skips that).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" test
jobs="$(nproc)"

if [ "${MDX_FORMAT_CHECK:-1}" = 1 ]; then
  "$root/scripts/check-format.sh"
fi

cmake -S "$root" -B "$root/build/test-gcc" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=g++ -DMDX_WERROR=ON -DMDX_TESTS=ON -DMDX_BENCH=ON
cmake --build "$root/build/test-gcc" -j"$jobs"
ctest --test-dir "$root/build/test-gcc" --output-on-failure -j"$jobs"

# The optimiser's own warnings and any behaviour that changes at -O3: the program and the
# tests that run it whole, not the whole suite a third time.
cmake -S "$root" -B "$root/build/test-release" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=g++ -DMDX_WERROR=ON -DMDX_TESTS=ON -DMDX_BENCH=OFF
cmake --build "$root/build/test-release" -j"$jobs" --target mardovex test_program
"$root/build/test-release/tests/test_program" --gtest_brief=1

# The Debian package: built, installed into an empty root of its own and run from there.
"$root/scripts/package-test.sh"

cmake -S "$root" -B "$root/build/test-asan" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DMDX_WERROR=ON -DMDX_TESTS=ON -DMDX_SANITIZE=ON -DMDX_FUZZ=ON
cmake --build "$root/build/test-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$root/tests/lsan.supp" \
  ctest --test-dir "$root/build/test-asan" --output-on-failure -j"$jobs"
