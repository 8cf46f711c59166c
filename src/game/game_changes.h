#pragma once
// Whether the game in memory holds changes not saved. The game as it was last read, saved
// or emptied is kept beside it; what a save would write differently from that (a move, an
// annotation, a heading, the owner) is a change, and so is a board set up in the board
// editor. Stepping through a game changes only its ply and board, which is no change.

#include "game/session.h"

namespace mdx {

// True when the game differs from the one kept as read, saved or emptied.
bool HasUnsavedChanges(const GameContext& ctx);

// The game as it stands now is the one kept: it was just read, saved or emptied.
void MarkKept(GameContext& ctx);

}  // namespace mdx
