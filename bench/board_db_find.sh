#!/usr/bin/env bash
# The board database's Find over 10,000 game files, 100 of them with a stored board and
# none matching, from a headless start to Quit, against `head -q -n 15` over the same
# files in the same hyperfine run. Run by hand:
#   bench/board_db_find.sh [path/to/mardovex]   (default build/dev/src/mardovex)
# KEEP=1 keeps the directory of games (its name is printed first).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$(realpath "${1:-$root/build/dev/src/mardovex}")"
command -v hyperfine >/dev/null || { echo "hyperfine is needed" >&2; exit 1; }

dir="$(mktemp -d /tmp/mdx-boarddb-XXXXXX)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$dir"' EXIT; echo "$dir"
mkdir "$dir/games"
printf 'games/\r\nOwner\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n 4 \r\n 1 \r\n 63 \r\n 0 \r\n 3 \r\n 6 \r\n' \
  >"$dir/mardovex.dat"

# One game of 40 half-moves with one text annotation; every hundredth file stores the two
# kings as its starting position instead (the search is for the start position).
python3 - "$dir/games" <<'PY'
import sys
games = sys.argv[1]
start = "23456432" + "11111111" + "0" * 32 + "77777777" + "89:;<:98"
kings = "0000600" + "0" * 53 + "<000"
moves = ["e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4", "Nf6", "O-O", "Be7"] * 4 + ["Stop"]
for n in range(10000):
    stored = n % 100 == 0
    notes = [" 0  :Init  = " + kings, " 1  :A set-up position"] if stored else [" 3  :A fine move"]
    lines = ["Club", "1989-12", "Smith", "2100", "Ruy Lopez", "White", "?", "1900", "Owner",
             " %d " % len(notes), " %d " % len(moves), " 1 ", " 1 "] + notes + moves + list(start)
    with open("%s/G%07d.GAM" % (games, n), "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))
PY
printf 'UBF<CR><CR>QQQ<CR>' >"$dir/keys"

cd "$dir"
MARDOVEX_PRINTER=./printer "$binary" --headless -s keys --screen-dump screen.txt
grep -q "MARDOVEX" screen.txt || { echo "the run did not reach Quit" >&2; exit 1; }
hyperfine --warmup 2 --runs 10 -N \
  "env MARDOVEX_PRINTER=./printer $binary --headless -s keys" \
  "sh -c 'head -q -n 15 games/*.GAM >/dev/null'"
