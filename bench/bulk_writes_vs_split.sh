#!/bin/sh
# Bulk writes: `mardovex import` of 10,000 PGN games into an empty directory (one game file
# each, made durable once at the end) and Utility > ASCII Cvt of the same games as marked-up
# text (headless, from start-up to the end of the key script), against `pgn-extract -#1`
# splitting the same games into one file each, in one hyperfine run; each run starts from
# an empty directory.
# Usage: bench/bulk_writes_vs_split.sh [BUILD_DIR] [GAMES]   (GAMES defaults to 10000)
set -eu
build=$(cd "${1:-build/dev}" && pwd)
games=${2:-10000}
binary="$build/src/mardovex"
extract=/usr/games/pgn-extract
root=$(mktemp -d "${TMPDIR:-/tmp}/mdx-import-vs-split-XXXXXX")
trap 'rm -rf "$root"' EXIT INT TERM
cd "$root"
printf 'out/\r\nJan Owner\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n 4 \r\n 1 \r\n 63 \r\n 0 \r\n 3 \r\n 6 \r\n' \
  >mardovex.dat
python3 - "$games" <<'PY'
import random, sys
rng = random.Random(11)
lines = ["1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6",
         "1. d4 d5 2. c4 e6 3. Nc3 Nf6 4. Bg5 Be7 5. e3 O-O 6. Nf3 h6 7. Bh4 b6",
         "1. c4 e5 2. Nc3 Nf6 3. Nf3 Nc6 4. g3 d5 5. cxd5 Nxd5 6. Bg2 Nb6 7. O-O Be7"]
names = ["Smith", "Jones", "Brown", "Miller", "Li", "Garcia", "Kowalski", "Nielsen"]
with open("games.pgn", "w") as f, open("Extract.DAT", "wb") as marked:
    for i in range(int(sys.argv[1])):
        white, black = rng.sample(names, 2)
        moves = rng.choice(lines)
        f.write('[Event "Club"]\n[Site "?"]\n[Date "%d.%02d.%02d"]\n[Round "%d"]\n'
                '[White "%s"]\n[Black "%s"]\n[Result "*"]\n\n%s *\n\n'
                % (1980 + i % 40, 1 + i % 12, 1 + i % 28, i + 1, white, black, moves))
        marked.write(("BG\r\nBH\r\nClub\r\nEH\r\n%s\r\nEG\r\n" % moves).encode())
PY
# Utility > ASCII Cvt: the file offered, the base name and number proposed.
printf 'UA<CR><CR><CR>' >keys
hyperfine --warmup 1 --runs 7 --export-json vs.json \
  --prepare 'rm -rf out && mkdir out' "$binary import games.pgn" \
  --prepare 'rm -rf split && mkdir split' "cd split && $extract -#1 -s ../games.pgn" >/dev/null
[ "$(ls out | wc -l)" -eq "$games" ] || { echo "import wrote $(ls out | wc -l) files" >&2; exit 1; }
# The converter writes into the game directory of the settings ("./" here, so a directory
# of its own); the run ends where the script does (status 3), which hyperfine accepts.
mkdir cvt && cp Extract.DAT keys cvt/ && printf './\r\n\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n 4 \r\n 1 \r\n 63 \r\n 0 \r\n 3 \r\n 6 \r\n' \
    >cvt/mardovex.dat
(cd cvt && hyperfine -i --warmup 1 --runs 5 --export-json ../cvt.json \
  --prepare 'rm -f ./*.GAM' "MARDOVEX_PRINTER=./printer $binary --headless -s keys" >/dev/null)
converted=$(ls cvt | grep -c '[.]GAM$' || true)
python3 - "$games" "$converted" <<'PY'
import json, sys
r = json.load(open("vs.json"))["results"]
ours, ref = r[0]["median"] * 1000, r[1]["median"] * 1000
cvt = json.load(open("cvt.json"))["results"][0]["median"] * 1000
print(f"{sys.argv[1]} games, medians of hyperfine runs:")
print(f"  pgn-extract -#1 splitting the games          {ref:9.1f} ms")
print(f"  mardovex import into an empty directory      {ours:9.1f} ms   {ours / ref:6.2f} x")
print(f"  ASCII Cvt ({sys.argv[2]} files written)         {cvt:9.1f} ms   {cvt / ref:6.2f} x")
PY
