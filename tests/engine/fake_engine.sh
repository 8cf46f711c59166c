#!/bin/sh
# A UCI engine that misbehaves in one way, named by its argument, for the tests:
#   good      answers as an engine should: e2e4 (or e7e5 for Black) at +20
#   no-uciok  reads "uci" and never answers
#   crash     starts a search, writes one line and ends
#   hang      starts a search and sleeps, deaf to "stop" and "quit"
#   garbage   writes lines that are no UCI around a proper answer
#   illegal   names a best move no piece can make
mode=$1
side=w
while read -r line; do
  case $line in
    uci)
      [ "$mode" = no-uciok ] && continue
      echo "id name Fake $mode"
      echo "uciok" ;;
    isready) echo "readyok" ;;
    position*)
      case $line in
        *moves*) set -- $line; shift 3; shift 6; [ $(( $# % 2 )) -eq 1 ] && side=b || side=w ;;
        *) side=w ;;
      esac ;;
    go*)
      case $mode in
        crash) echo "info depth 1 score cp 5 pv e2e4"; exit 1 ;;
        hang) sleep 30 ;;
        garbage)
          echo "@@@ not uci at all"
          printf '\001\002\377\n'
          echo "info depth x score cp notanumber pv"
          echo "info depth 3 score cp 20 pv e2e4 e7e5"
          echo "bestmove e2e4" ;;
        illegal) echo "info depth 1 score cp 0 pv e2e5"; echo "bestmove e2e5" ;;
        *)
          if [ $side = w ]; then
            echo "info depth 1 score cp 20 pv e2e4"; echo "bestmove e2e4"
          else
            echo "info depth 1 score cp -20 pv e7e5"; echo "bestmove e7e5"
          fi ;;
      esac ;;
    quit) exit 0 ;;
  esac
done
