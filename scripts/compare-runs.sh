#!/usr/bin/env bash
# Runs the same headless scenarios with two builds of the program and reports every
# difference in what a user would see or keep: the screen dump, the attribute dump, the
# sound log, the PNG, standard output and error, the exit status, every file written and
# the printer output.
#
#   scripts/compare-runs.sh OLD_BINARY NEW_BINARY [BUILD_DIR | SCENARIO_DIR]
#
# The scenarios are the runs of the whole-program tests: with a build directory (default
# build/dev, configured with -DMDX_TESTS=ON) its tests are run once with
# MDX_SCENARIO_RECORD set, which keeps each run's directory, arguments and printer setting
# (see tests/support/program_run.cpp); a directory recorded earlier can be given instead
# (MDX_KEEP_SCENARIOS=DIR keeps a recording there).
# The hand-written scenarios of tests/scenarios/ (a key script NAME.keys, with optional
# NAME.args, one argument a line, and a settings file NAME.dat) are added to them.
# Both binaries run each scenario in the same fresh directory, one after the other, so a
# path shown on the screen is the same for both. Exit status 0 when all agree.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] || { echo "usage: $0 OLD_BINARY NEW_BINARY [BUILD_DIR | SCENARIO_DIR]" >&2; exit 2; }
old=$(realpath "$1")
new=$(realpath "$2")
source=${3:-$here/build/dev}
for b in "$old" "$new"; do [ -x "$b" ] || { echo "$0: $b is not a program" >&2; exit 2; }; done

work=$(mktemp -d "${TMPDIR:-/tmp}/mdx-compare-XXXXXX")
trap 'rm -rf "$work"' EXIT

if [ -f "$source/CTestTestfile.cmake" ]; then
  scenarios=$work/recorded
  mkdir -p "$scenarios"
  echo "recording the whole-program tests' runs of $source ..." >&2
  # The test programs that run the whole program headless; the terminal and window tests
  # start it themselves, not through a recorded run.
  for t in test_program test_pgn test_analyse test_import test_shell; do
    MDX_SCENARIO_RECORD=$scenarios "$source/tests/$t" >"$work/$t.log" 2>&1 &
  done
  wait
  grep -h "FAILED  \]" "$work"/test_*.log >&2 && echo "note: tests failed while recording" >&2
  if [ -n "${MDX_KEEP_SCENARIOS:-}" ]; then
    mkdir -p "$MDX_KEEP_SCENARIOS" && cp -a "$scenarios/." "$MDX_KEEP_SCENARIOS/"
  fi
else
  scenarios=$(realpath "$source")
fi

# The hand-written scenarios become recorded ones.
for keys in "$here"/tests/scenarios/*.keys; do
  [ -e "$keys" ] || continue
  name=$(basename "$keys" .keys)
  s=$scenarios/hand-$name
  mkdir -p "$s/before"
  cp "$keys" "$s/before/.script"
  base=${keys%.keys}
  [ -f "$base.dat" ] && cp "$base.dat" "$s/before/mardovex.dat"
  [ -d "$base.files" ] && cp -a "$base.files/." "$s/before/"
  : >"$s/args"
  if [ -f "$base.args" ]; then
    while IFS= read -r a; do printf '%s\0' "$a" >>"$s/args"; done <"$base.args"
  fi
  printf '@DIR@/.printer' >"$s/printer"
  printf 'run' >"$s/kind"
done

run_one() {  # BINARY SCENARIO RESULT
  local bin=$1 s=$2 result=$3 d=$work/s
  rm -rf "$d"
  cp -a "$s/before" "$d"
  local args=() a printer
  while IFS= read -r -d '' a; do args+=("${a//@DIR@/$d}"); done <"$s/args"
  printer=$(cat "$s/printer")
  printer=${printer//@DIR@/$d}
  local envset=(env "MARDOVEX_PRINTER=$printer")
  [ "$printer" = "<default>" ] && envset=(env -u MARDOVEX_PRINTER)
  (
    cd "$d" || exit 2
    if [ "$(cat "$s/kind")" = run ]; then
      "${envset[@]}" timeout 120 "$bin" --headless -s .script --screen-dump .screen \
        --attr-dump .attrs --sound-log .sounds "${args[@]}" </dev/null >.stdout 2>.stderr
    else
      "${envset[@]}" timeout 120 "$bin" "${args[@]}" </dev/null >.stdout 2>.stderr
    fi
    echo $? >.status
  )
  # The binary's own path may appear in a message (the usage line): make it the same.
  sed -i "s#$bin#PROGRAM#g" "$d/.stderr" "$d/.stdout" 2>/dev/null
  mv "$d" "$result"
}

count=0
differ=0
mkdir -p "$work/old" "$work/new"
for s in "$scenarios"/*/; do
  s=${s%/}
  n=$(basename "$s")
  count=$((count + 1))
  run_one "$old" "$s" "$work/old/$n"
  run_one "$new" "$s" "$work/new/$n"
  # The positions cache is derived data that records the games' file times, so it is left
  # out; two named pipes compare as equal.
  diff -r --no-dereference -x .mardovex-positions "$work/old/$n" "$work/new/$n" 2>&1 |
    grep -v ' is a fifo while file .* is a fifo$' >"$work/diff"
  if [ -s "$work/diff" ]; then
    differ=$((differ + 1))
    echo "== $n differs ($(tr '\0' ' ' <"$s/args"))"
    head -n 40 "$work/diff"
  fi
  rm -rf "$work/old/$n" "$work/new/$n"
done
echo "$count scenarios, $differ differ"
[ "$count" -gt 0 ] && [ "$differ" -eq 0 ]
