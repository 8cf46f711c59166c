#!/usr/bin/env bash
# Grows a fuzzer's saved corpus: builds the libFuzzer targets (clang, sanitizers), fuzzes
# NAME (keyscript, keydecoder, game_file, move_parser, screen_editor) for SECONDS (default 300) in one
# process, then merges the new inputs with fuzz/corpus/NAME into a minimal corpus that
# replaces it. Commit the result; CTest replays it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
name="${1:?usage: $0 NAME [SECONDS]}"
seconds="${2:-300}"
build="$root/build/fuzz"
corpus="$root/fuzz/corpus/$name"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DMDX_SANITIZE=ON -DMDX_FUZZ=ON -DMDX_TESTS=OFF >/dev/null
cmake --build "$build" -j4 --target "${name}_fuzz"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/new" "$work/merged" "$corpus"
dict=()
[ -f "$root/fuzz/$name.dict" ] && dict=(-dict="$root/fuzz/$name.dict")
"$build/fuzz/${name}_fuzz" "$work/new" "$corpus" "${dict[@]}" -max_total_time="$seconds" \
  -print_final_stats=1
"$build/fuzz/${name}_fuzz" -merge=1 "$work/merged" "$corpus" "$work/new"
before="$(find "$corpus" -type f | wc -l)"
find "$corpus" -type f -delete
cp "$work/merged"/* "$corpus"/
echo "$name: $before inputs before, $(find "$corpus" -type f | wc -l) after ($(du -sh --apparent-size "$corpus" | cut -f1))"
