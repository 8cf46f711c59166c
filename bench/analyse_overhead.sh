#!/usr/bin/env bash
# What mardovex analyse costs beyond the engine's own thinking time: a 40-move game (80
# plies, 81 positions, none of them mate) analysed with --movetime M, as hyperfine's median
# of the whole command (engine start and quit included), against 81 x M.
#   bench/analyse_overhead.sh build/dev/src/mardovex [MOVETIME...]
set -euo pipefail
binary="$(realpath "${1:?path to mardovex}")"
shift
times=("${@:-50 100 200}")
work="$(mktemp -d /tmp/mdx-analyse-bench-XXXXXX)"
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir games
printf 'games/\r\nAnna\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n' > mardovex.dat
# A game the engine played against itself at depth 5, in coordinates.
cat > game.pgn <<'PGN'
[Event "Bench"]
[Date "2026.12.02"]
[White "Anna"]
[Black "Engine"]
[Result "*"]

1. d2d4 d7d5 2. c1f4 g8f6 3. e2e3 c8g4 4. g1f3 e7e6 5. c2c3 b8d7 6. b1d2 f6h5 7. f4e5
f8e7 8. d1b3 d8c8 9. h2h3 g4f5 10. g2g4 f7f6 11. e5h2 f5g6 12. c3c4 c7c6 13. f3h4 g6f7
14. g4h5 f7h5 15. c4d5 c6d5 16. f1d3 g7g5 17. h4f3 a7a5 18. e1g1 a5a4 19. b3d1 e6e5
20. a1c1 c8d8 21. d4e5 f6e5 22. d3e2 e8g8 23. f3e5 h5e2 24. d1e2 e7d6 25. e5d7 f8f7
26. e2g4 d8d7 27. h2d6 d7g4 28. h3g4 a4a3 29. b2b3 d5d4 30. e3e4 f7f6 31. d6c5 b7b6
32. e4e5 f6f4 33. c5d6 f4g4 34. g1h2 a8d8 35. d2f3 d8f8 36. d6f8 g8f8 37. h2h3 g4e4
38. f1g1 h7h6 39. c1c6 e4e2 40. g1a1 e2f2 *
PGN
"$binary" import game.pgn > /dev/null
game="$(ls games/*.GAM)"
for ms in ${times[*]}; do
  hyperfine --runs 5 --warmup 1 --export-json "run-$ms.json" \
    "$binary analyse --movetime $ms $game" > /dev/null
  python3 - "$ms" "run-$ms.json" <<'PY'
import json, sys
ms = int(sys.argv[1])
median = json.load(open(sys.argv[2]))["results"][0]["median"]
ideal = 81 * ms / 1000
print(f"--movetime {ms}: median {median:.3f} s, engine thinking {ideal:.3f} s, "
      f"ratio {median / ideal:.3f} ({(median / ideal - 1) * 100:.1f} % overhead)")
PY
done
