#!/usr/bin/env bash
# Installs the Debian packages that are missing: `setup.sh run` what building and running
# the program needs, `setup.sh test` also what the tests, the sanitizer and fuzzer build and
# the format check need.
set -euo pipefail
run_packages=(cmake make g++ libncurses-dev zlib1g-dev libsdl2-dev libcairo2-dev libpaper-dev
              fonts-dejavu-core)
test_packages=(clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev tmux
               pgn-extract clang-format-14 cups-daemon cups-client cups-filters poppler-utils
               xvfb libx11-dev stockfish hyperfine dpkg-dev man-db groff-base file
               desktop-file-utils strace)
case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
