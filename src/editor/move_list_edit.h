#pragma once
// Inserting and deleting move list entries at the ply being entered. Both stay inside
// entries 1..200 whatever the counters hold.

#include "game/game_record.h"

namespace mdx {

// Whether another entry fits: a game holds at most 200 entries.
inline bool MoveListFull(const GameRecord& game) { return game.moveCount >= kMoveCapacity; }

// Moves the entries from ply on one place down and empties entry ply; the move count grows
// by one. Call only when the list is not full.
void InsertEntry(GameRecord& game, int ply);

// Moves the entries after ply one place up and empties the last one; the move count drops
// by one but never below 1. At a ply past the move count only that entry is emptied.
void DeleteEntry(GameRecord& game, int ply);

}  // namespace mdx
