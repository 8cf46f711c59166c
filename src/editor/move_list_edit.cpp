#include "editor/move_list_edit.h"

#include <algorithm>

namespace mdx {

namespace {
std::string& Entry(GameRecord& game, int i) { return game.moves[static_cast<size_t>(i)]; }
}  // namespace

void InsertEntry(GameRecord& game, int ply) {
  if (MoveListFull(game) || ply < 1 || ply > kMoveCapacity) return;
  const int count = game.moveCount + 1;
  for (int i = count; i > ply; --i) Entry(game, i) = Entry(game, i - 1);
  Entry(game, ply).clear();
  game.moveCount = count;
}

void DeleteEntry(GameRecord& game, int ply) {
  if (ply < 1 || ply > kMoveCapacity) return;
  const int last = std::min(game.moveCount, kMoveCapacity);
  // Past the counted entries there is nothing to move up: only this entry goes, and the
  // moves already played before it stay in the game.
  if (ply > last) {
    Entry(game, ply).clear();
    return;
  }
  for (int i = ply; i < last; ++i) Entry(game, i) = Entry(game, i + 1);
  Entry(game, last).clear();
  if (game.moveCount > 1) --game.moveCount;
}

}  // namespace mdx
