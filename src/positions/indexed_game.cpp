/*
 * Replays a game record into one block of position keys and packed moves, with its headings joined
 * in a string and its result for White. IndexGame stores the headings first, because
 * WhiteHalfPoints reads them back through HeadingsOf. The cache decoder derives the result by the
 * same route, so built and loaded entries agree.
 */
#include "positions/indexed_game.h"

#include <vector>

#include "base/text.h"
#include "game/stored_game.h"
#include "positions/position_key.h"

namespace mdx {

uint16_t PackMove(const ChessMove& move) {
  // Squares count from 1 to 64: a move from 13 to 29 without promotion packs as 12 | 28 << 6 =
  // 1804.
  return static_cast<uint16_t>((move.from - 1) | ((move.to - 1) << 6) | (move.promotion << 12));
}

ChessMove UnpackMove(uint16_t packed) {
  return {(packed & 63) + 1, ((packed >> 6) & 63) + 1, (packed >> 12) & 7};
}

void IndexGame(const GameRecord& game, IndexedGame& indexed) {
  indexed.headingLines.clear();
  for (size_t h = 1; h <= 8; ++h) indexed.headingLines += game.headings[h] + "\n";
  indexed.headingLines += game.ownerName + "\n";
  indexed.whiteHalfPoints = WhiteHalfPoints(HeadingsOf(indexed));

  std::vector<uint64_t> keys;
  std::vector<uint16_t> moves;
  StoredGameReplay replay(game);
  // The starting position gives a key before any move, so there is one more key than moves, and
  // count is at least 1 even for a game without moves.
  keys.push_back(PositionKey(replay.position()));
  for (;;) {
    const StoredGameReplay::Result step = replay.next(false);
    // A game the rules of chess refuse counts up to its last legal position.
    if (step.step != StoredGameReplay::Step::kMoved || !step.standardChess) break;
    moves.push_back(PackMove(step.move));
    keys.push_back(PositionKey(replay.position()));
  }
  // Three keys and two moves take 28 bytes, the moves starting at byte 24.
  auto block = std::make_shared<std::string>(8 * keys.size() + 2 * moves.size(), '\0');
  std::memcpy(block->data(), keys.data(), 8 * keys.size());
  std::memcpy(block->data() + 8 * keys.size(), moves.data(), 2 * moves.size());
  indexed.block = std::move(block);
  indexed.offset = 0;
  indexed.count = static_cast<uint32_t>(keys.size());
}

GameHeadings HeadingsOf(const IndexedGame& indexed) {
  GameHeadings headings;
  size_t start = 0;
  for (size_t h = 1; h <= 9; ++h) {
    const size_t end = indexed.headingLines.find('\n', start);
    if (end == std::string::npos) break;
    (h <= 8 ? headings.headings[h] : headings.ownerName) =
        indexed.headingLines.substr(start, end - start);
    start = end + 1;
  }
  return headings;
}

int WhiteHalfPoints(const GameHeadings& headings) {
  const auto word = [](const std::string& text) { return lowerCase(trimRight(trimLeft(text))); };
  const bool ownerBlack = word(headings.headings[6]) == "black";
  const std::string result = word(headings.headings[7]);
  if (result == "draw") return 1;
  // The owner's result is turned into White's: a loss by a Black owner gives 2.
  if (result == "win") return ownerBlack ? 0 : 2;
  if (result == "loss") return ownerBlack ? 2 : 0;
  return -1;
}

}  // namespace mdx
