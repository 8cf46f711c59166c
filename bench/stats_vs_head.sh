#!/bin/sh
# The statistics over generated game files against `head -q -n 9` over the same files, in
# one hyperfine run: the whole headless program (start-up, the keys of Stats, the search,
# the report to a file, Quit) and head with the shell's listing of the files. Then the
# program alone over 0, 20,000, 50,000 and 100,000 files, for the time per file.
# Usage: bench/stats_vs_head.sh [BUILD_DIR] [FILES]   (FILES defaults to 20000)
set -eu
build=$(cd "${1:-build/dev}" && pwd)
files=${2:-20000}
binary="$build/src/mardovex"
root=$(mktemp -d "${TMPDIR:-/tmp}/mdx-stats-vs-head-XXXXXX")
trap 'rm -rf "$root"' EXIT INT TERM

# A run directory with the settings (game directory "games/"), the keys and N game files.
make_run() {
  python3 - "$1" "$2" <<'PY'
import os, random, sys
run, count = sys.argv[1], int(sys.argv[2])
games = os.path.join(run, "games")
os.makedirs(games)
with open(os.path.join(run, "mardovex.dat"), "wb") as f:
    f.write(b"games/\r\nJan Owner\r\nMonochrome\r\nEnglish algebraic\r\n"
            + b"".join(b" %d \r\n" % c for c in (0, 4, 1, 63, 0, 3, 6)))
# Stats, (G)o, the pattern and the confirmation as they stand, the report to
# games/Stats.LST (replaced), no listing, the report, Quit, Quit and Yes.
with open(os.path.join(run, "keys"), "w") as f:
    f.write("SG<CR><CR>F<CR>RNN<CR>QQ<CR>")
open(os.path.join(games, "Stats.LST"), "wb").close()
rng = random.Random(7)
openings = ["Ruy Lopez", "Sicilian", "French", "Caro-Kann", "Queen's Gambit", "King's Indian",
            "English", "Pirc", "Dutch", "Nimzo-Indian", "Grunfeld", "Scotch", "Italian", ""]
opponents = ["Smith", "Jones", "Brown", "Miller", "Li", "Garcia", "Kowalski", "Nielsen"]
moves = ["e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4", "Nf6", "O-O", "Be7", "Re1", "b5",
         "Bb3", "d6", "c3", "O-O", "h3", "Nb8", "d4", "Nbd7"]
board = "23456432" + "11111111" + "0" * 32 + "77777777" + "89:;<:98"
digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
for i in range(count):
    code, n = "", i
    for _ in range(4):
        code, n = digits[n % 36] + code, n // 36
    opponent = rng.choice(opponents)
    lines = ["Club " + str(1980 + i % 20), "19" + code, opponent, str(rng.randint(1400, 2400)),
             rng.choice(openings), rng.choice(["White", "Black"]),
             rng.choice(["Win", "Draw", "Loss", "?"]), str(rng.randint(1400, 2400)), "Jan Owner",
             " 1 ", " %d " % (len(moves) + 1), " 1 ", " %d " % (len(moves) + 1),
             " 7  :A comment on the position after three moves"]
    lines += moves + ["Stop"] + list(board)
    name = (opponent + "----")[:4] + code + ".GAM"
    with open(os.path.join(games, name), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode())
PY
}

make_run "$root/r$files" "$files"
cd "$root/r$files"
hyperfine --warmup 3 --runs 15 --export-json "$root/vs.json" \
  "$binary --headless -s keys" "head -q -n 9 games/*.GAM > /dev/null" >/dev/null
for n in 0 20000 50000 100000; do
  [ -d "$root/r$n" ] || make_run "$root/r$n" "$n"
done
for n in 0 20000 50000 100000; do
  (cd "$root/r$n" && hyperfine -N --warmup 2 --runs 10 --export-json "$root/n$n.json" \
    "$binary --headless -s keys" >/dev/null)
done
grep -q "out of " "$root/r$files/games/Stats.LST" || { echo "no report written" >&2; exit 1; }
python3 - "$root" "$files" <<'PY'
import json, sys
root, files = sys.argv[1], int(sys.argv[2])
def median(path, i=0):
    return json.load(open(path))["results"][i]["median"] * 1000
ours, head = median(f"{root}/vs.json", 0), median(f"{root}/vs.json", 1)
print(f"{files} game files, medians of one hyperfine run:")
print(f"  mardovex: start-up, Stats, search, report to a file, Quit  {ours:8.2f} ms")
print(f"  head -q -n 9 over the same files (shell glob)            {head:8.2f} ms")
print(f"  ratio                                                    {ours / head:8.2f} x")
base = median(f"{root}/n0.json")
print(f"the program alone (hyperfine -N): 0 files {base:.2f} ms")
for n in (20000, 50000, 100000):
    t = median(f"{root}/n{n}.json")
    print(f"  {n:6} files {t:8.2f} ms   {1000 * t / n:6.2f} us a file,"
          f" {1000 * (t - base) / n:6.2f} us a file above the empty run")
PY
