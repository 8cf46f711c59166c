#!/bin/sh
# The picker benchmark and `ls -l` on the same 20,000-file directory, in one run: medians
# of F1 over 20,000 files (Google Benchmark) against `ls -l` (hyperfine -N, and the
# benchmark's own spawned `ls -l`), and start-up among 20,000 files against an empty
# directory. Usage: bench/picker_vs_ls.sh [BUILD_DIR]   (a build with -DMDX_BENCH=ON)
set -eu
build=${1:-build/dev}
dir=$(mktemp -d "${TMPDIR:-/tmp}/mdx-picker-vs-ls-XXXXXX")
trap 'rm -rf "$dir"' EXIT INT TERM
MDX_PICKER_BENCH_DIR="$dir/games" "$build/bench/picker_bench" \
  --benchmark_filter='20000|StartUp|LsLong' --benchmark_format=json >"$dir/bench.json"
hyperfine -N --warmup 3 --runs 15 --export-json "$dir/ls.json" "ls -l $dir/games" >/dev/null
python3 - "$dir/bench.json" "$dir/ls.json" <<'PY'
import json, sys
bench = json.load(open(sys.argv[1]))["benchmarks"]
ls = json.load(open(sys.argv[2]))["results"][0]["median"] * 1000
def median(prefix):
    for b in bench:
        if b["name"].startswith(prefix) and b.get("aggregate_name") == "median":
            scale = {"ms": 1, "us": 1e-3, "ns": 1e-6}[b["time_unit"]]
            return b["real_time"] * scale
    raise SystemExit("no median for " + prefix)
f1 = median("BM_F1List20000OnDisk")
spawned = median("BM_LsLong20000")
print(f"ls -l, 20,000 files (hyperfine -N)    {ls:8.2f} ms")
print(f"ls -l, 20,000 files (spawned)         {spawned:8.2f} ms")
print(f"F1 list, 20,000 files                 {f1:8.2f} ms   {f1 / ls:.2f} x ls -l"
      f" ({f1 / spawned:.2f} x spawned)")
for files in (0, 20000):
    for spelling, name in ((0, "mardovex.dat"), (1, "Mardovex.Dat")):
        t = median(f"BM_StartUpAndQuit/{files}/{spelling}/")
        print(f"start-up and Quit, {files:5} files, {name}  {t:8.2f} ms")
PY
