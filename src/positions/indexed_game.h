#pragma once
// What the positions index keeps of one game file: the file's name and stamp (to tell when
// it changed), its headings (for the listing and the result), and every position of its
// moves with the move played from it.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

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
  int errorCode = 0;         // not 0: the file was not read as a game file (the error table's code)
  int whiteHalfPoints = -1;  // WhiteHalfPoints of the headings
  std::string headingLines;  // headings 1 to 8 and the owner, each followed by a line feed

  // The positions, in a block of bytes that the games read from one cache share: at
  // offset, count keys of 8 bytes (key(p) the position after p half-moves, key(0) the
  // starting position), then count - 1 moves of 2 bytes (move(p) the one played from
  // key(p)), in this machine's byte order. The moves stop where the game does: at an entry
  // that is no move, one the rules refuse, or one the rules of chess forbid.
  std::shared_ptr<const std::string> block;
  size_t offset = 0;
  uint32_t count = 0;

  uint64_t key(size_t ply) const {
    uint64_t value;
    std::memcpy(&value, block->data() + offset + 8 * ply, sizeof value);
    return value;
  }
  size_t moveCount() const { return count == 0 ? 0 : count - 1; }
  uint16_t move(size_t ply) const {
    uint16_t value;
    std::memcpy(&value, block->data() + offset + 8 * size_t{count} + 2 * ply, sizeof value);
    return value;
  }
  // The bytes of the keys and moves.
  size_t positionBytes() const { return 8 * size_t{count} + 2 * moveCount(); }
};

// Fills in the headings and the positions of a game record, replayed from its starting
// position.
void IndexGame(const GameRecord& game, IndexedGame& indexed);

GameHeadings HeadingsOf(const IndexedGame& indexed);

// The result of a game for White in half-points (2 a win, 1 a draw, 0 a loss), from the
// owner's colour (heading 6: the owner is White unless "Black") and result (heading 7:
// "Win", "Loss", "Draw"); -1 when the result is not known.
int WhiteHalfPoints(const GameHeadings& headings);

}  // namespace mdx
