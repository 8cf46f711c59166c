#!/usr/bin/env bash
# Builds Mardovex and starts it in this terminal; arguments go to the program. Needs only
# the build tools and ncurses (installed when missing); the build shows its progress.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" run
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMDX_TESTS=OFF \
  -DMDX_BENCH=OFF -DMDX_WERROR=OFF >/dev/null
cmake --build "$root/build/release" -j"$(nproc)" --target mardovex
exec "$root/build/release/src/mardovex" "$@"
