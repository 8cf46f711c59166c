#include "positions/indexed_game.h"

#include "base/text.h"
#include "game/stored_game.h"
#include "positions/position_key.h"

namespace mdx {

uint16_t PackMove(const ChessMove& move) {
  return static_cast<uint16_t>((move.from - 1) | ((move.to - 1) << 6) | (move.promotion << 12));
}

ChessMove UnpackMove(uint16_t packed) {
  return {(packed & 63) + 1, ((packed >> 6) & 63) + 1, (packed >> 12) & 7};
}

void IndexPositions(const GameRecord& game, IndexedGame& indexed) {
  indexed.keys.clear();
  indexed.moves.clear();
  StoredGameReplay replay(game);
  indexed.keys.push_back(PositionKey(replay.position()));
  for (;;) {
    const StoredGameReplay::Result step = replay.next(false);
    // A game the rules of chess refuse counts up to its last legal position.
    if (step.step != StoredGameReplay::Step::kMoved || !step.standardChess) break;
    indexed.moves.push_back(PackMove(step.move));
    indexed.keys.push_back(PositionKey(replay.position()));
  }
  indexed.keys.shrink_to_fit();
  indexed.moves.shrink_to_fit();
}

int WhiteHalfPoints(const GameHeadings& headings) {
  const auto word = [](const std::string& text) { return lowerCase(trimRight(trimLeft(text))); };
  const bool ownerBlack = word(headings.headings[6]) == "black";
  const std::string result = word(headings.headings[7]);
  if (result == "draw") return 1;
  if (result == "win") return ownerBlack ? 0 : 2;
  if (result == "loss") return ownerBlack ? 2 : 0;
  return -1;
}

}  // namespace mdx
