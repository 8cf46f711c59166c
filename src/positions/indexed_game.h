#pragma once
// What the positions index keeps of one game file: the file's name and stamp (to tell when
// it changed), its headings (for the listing and the result), and every position of its
// moves with the move played from it.

#include <cstdint>
#include <string>
#include <vector>

#include "game/game_headings.h"
#include "game/game_record.h"
#include "rules/chess_position.h"
#include "ui/pc/file_system.h"

namespace mdx {

// A move in 16 bits: from-square - 1 (6 bits), to-square - 1 (6 bits), promotion kind (3).
uint16_t PackMove(const ChessMove& move);
ChessMove UnpackMove(uint16_t packed);

struct IndexedGame {
  std::string name;  // the file's name in its directory, as the system spells it
  FileStamp stamp;
  int errorCode = 0;  // not 0: the file was not read as a game file (the error table's code)
  GameHeadings headings;
  int whiteHalfPoints = -1;  // WhiteHalfPoints of the headings
  // keys[p] is the position after p half-moves (keys[0] the starting position), moves[p]
  // the move played from it: one key more than moves. The moves stop where the game does:
  // at an entry that is no move, one the rules refuse, or one the rules of chess forbid.
  std::vector<uint64_t> keys;
  std::vector<uint16_t> moves;
};

// The positions of a game record, replayed from its starting position.
void IndexPositions(const GameRecord& game, IndexedGame& indexed);

// The result of a game for White in half-points (2 a win, 1 a draw, 0 a loss), from the
// owner's colour (heading 6: the owner is White unless "Black") and result (heading 7:
// "Win", "Loss", "Draw"); -1 when the result is not known.
int WhiteHalfPoints(const GameHeadings& headings);

}  // namespace mdx
