#pragma once
// A stored game as the engine sees it: the starting position and the moves from it, as
// far as the rules of chess allow them. The editor's own rules are more lenient (castling
// after the king has moved, en passant at any time): the engine would not play such a
// move, so the line ends before it, with the reason.

#include <string>
#include <vector>

#include "game/game_record.h"
#include "rules/chess_position.h"

namespace mdx {

struct GameLine {
  Position start;
  std::vector<ChessMove> moves;
  std::vector<std::string> entries;  // each move's entry as stored, blanks trimmed
  // Where the moves end before the game does: the ply and why; 0 when the game ends there.
  int stopPly = 0;
  std::string stopReason;
};

GameLine LineOfGame(const GameRecord& game);

}  // namespace mdx
