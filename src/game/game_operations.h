#pragma once
// The operations on the game in memory that need no screen: emptying it for a new game,
// putting it back to its starting position, and storing a set-up board as that position.
// The callers print the messages and redraw the board.

#include "game/game_record.h"

namespace mdx {

// Back to the game's starting position at ply 1: the counters and editor state the editor
// starts from, and the board of the InitAnnotation (annotation pointer 2, so the editor
// never shows it) or the standard start position. The goto target and the memorized ply
// are kept. The caller prints "Initializing all pointers" and redraws the board.
void ResetToInitialPosition(GameRecord& game, EditorState& editor);

// The game stepped from its starting position through its first plies moves, as the
// editor steps with Enter: the board after them, the ply the next entry's and the
// annotations before it passed. Stops early at an entry the rules refuse or that is no
// move. The caller redraws the board.
void StepToPly(GameRecord& game, EditorState& editor, int plies);

// Empties the record for a new game (both lists empty, move count 1, no annotations), then
// ResetToInitialPosition. Headings and owner name stay; the caller sets the game name to "".
void ClearGame(GameRecord& game, EditorState& editor);

// Stores the board in memory as the starting position of a new game: both lists emptied,
// move count 1, ply 1, and annotation 1 the InitAnnotation of the board (annotation count 1,
// pointer 2). Headings, owner name and the board stay.
void StoreStartingBoard(GameRecord& game);

}  // namespace mdx
