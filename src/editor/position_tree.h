#pragma once
// The collection's tree of the position on the board, shown in the message area while a
// game is edited: the moves the games of the game directory played from it, with how many
// games played each and the score for the side to move. A digit or a click on a line
// chooses that move; the editor then plays it as if it had been typed.

#include <optional>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "positions/position_index.h"
#include "ui/ui_context.h"

namespace mdx {

// Where the editor finds the tree: the program keeps one index of the game directory for
// the whole run, so only the first look reads every game.
class CollectionTree {
 public:
  virtual ~CollectionTree() = default;
  // The moves played from position, most played first; progress is called while game files
  // are read (the first time, or after many changed).
  virtual std::vector<TreeMove> movesFrom(const Position& position,
                                          const PositionIndex::Progress& progress) = 0;
};

// The position after the game's moves before its current ply, with the side to move,
// castling and en passant rights the moves give; the board itself (side by the ply) when
// the stored moves cannot be replayed that far.
Position PositionBeforePly(const GameRecord& game);

// The move's text as the editor takes it typed: "e2-e4", "e7-e8(Q)".
std::string EntryTextOf(const ChessMove& move);

// Shows the tree of the game's position in rows 20 to 25 and waits: PageDown and PageUp
// page, a digit or a click on a line returns that move's entry text, any other key returns
// nothing. The caller shows its legend again.
std::optional<std::string> ShowPositionTree(const Ui& ui, const GameRecord& game,
                                            CollectionTree& tree);

}  // namespace mdx
