#!/usr/bin/env bash
# Builds Mardovex and starts it in this terminal; arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMDX_TESTS=OFF >/dev/null
cmake --build "$root/build/release" -j"$(nproc)" --target mardovex >/dev/null
exec "$root/build/release/src/mardovex" "$@"
