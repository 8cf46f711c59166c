#!/bin/sh
# Bulk writes: `mardovex import` of 10,000 PGN games into an empty directory (one game file
# each, made durable once at the end) against `pgn-extract -#1` splitting the same games
# into one file each, in one hyperfine run; each run starts from an empty directory.
# Usage: bench/import_vs_split.sh [BUILD_DIR] [GAMES]   (GAMES defaults to 10000)
set -eu
build=$(cd "${1:-build/dev}" && pwd)
games=${2:-10000}
binary="$build/src/mardovex"
extract=/usr/games/pgn-extract
root=$(mktemp -d "${TMPDIR:-/tmp}/mdx-import-vs-split-XXXXXX")
trap 'rm -rf "$root"' EXIT INT TERM
cd "$root"
printf 'out/\r\nJan Owner\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n' >mardovex.dat
python3 - "$games" <<'PY'
import random, sys
rng = random.Random(11)
lines = ["1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6",
         "1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Be7 5. e3 O-O 6. Nf3 h6 7. Bh4 b6",
         "1. c4 e5 2. Nc3 Nf6 3. Nf3 Nc6 4. g3 d5 5. cxd5 Nxd5 6. Bg2 Nb6 7. O-O Be7"]
names = ["Smith", "Jones", "Brown", "Miller", "Li", "Garcia", "Kowalski", "Nielsen"]
with open("games.pgn", "w") as f:
    for i in range(int(sys.argv[1])):
        white, black = rng.sample(names, 2)
        f.write('[Event "Club"]\n[Site "?"]\n[Date "%d.%02d.%02d"]\n[Round "%d"]\n'
                '[White "%s"]\n[Black "%s"]\n[Result "*"]\n\n%s *\n\n'
                % (1980 + i % 40, 1 + i % 12, 1 + i % 28, i + 1, white, black, rng.choice(lines)))
PY
hyperfine --warmup 1 --runs 7 --export-json vs.json \
  --prepare 'rm -rf out && mkdir out' "$binary import games.pgn" \
  --prepare 'rm -rf split && mkdir split' "cd split && $extract -#1 -s ../games.pgn" >/dev/null
[ "$(ls out | wc -l)" -eq "$games" ] || { echo "import wrote $(ls out | wc -l) files" >&2; exit 1; }
python3 - "$games" <<'PY'
import json, sys
r = json.load(open("vs.json"))["results"]
ours, ref = r[0]["median"] * 1000, r[1]["median"] * 1000
print(f"{sys.argv[1]} games, medians of one hyperfine run:")
print(f"  mardovex import into an empty directory      {ours:9.1f} ms")
print(f"  pgn-extract -#1 splitting the same games     {ref:9.1f} ms")
print(f"  ratio                                        {ours / ref:9.2f} x")
PY
