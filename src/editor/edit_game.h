#pragma once
// The game editing loop: at each ply the entry is marked on the score panel and one reply
// taken, a move the rules check and carry out or one of the editor's commands; it ends on
// EXIT (or QUIT, STOP, Q, E) and on the result commands.

#include "editor/engine_keys.h"
#include "editor/reply_source.h"
#include "game/session.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

class CollectionTree;

// What the program keeps for the editor from one edit to the next.
struct EditorServices {
  CollectionTree* tree = nullptr;  // the game directory's tree (F3)
  EditorEngine* engine = nullptr;  // the chess engine (F4, F5)
};

// Edits ctx.game from its current ply (Edit > New, Game and Append call it; Append sets
// ctx.editor.redisplayFlag = 1 first so the moves so far are listed). Returns when the
// editor ends. Switching the notation changes settings.translation. F3 shows the tree of
// the position from services.tree (none: F3 only beeps); F4 and F5 use services.engine
// (the program's, kept from one edit to the next), or without one an engine of this
// edit's own.
void EditGame(const Ui& ui, GameContext& ctx, Settings& settings, EditorServices services = {});
// The same in document mode (ctx.editor.documentMode 1): the replies come from the
// document, and every move the rules accept is handed back to it.
void EditGame(const Ui& ui, GameContext& ctx, Settings& settings, ReplySource& document);

// The game back at its starting position with the screen following: "Initializing all
// pointers" at the cursor in the message area, then the board redrawn.
void ResetToInitialPositionOnScreen(Pc& pc, GameContext& ctx, const Settings& settings);

// The game emptied for a new one (headings kept), with the same message and redraw.
void ClearGameOnScreen(Pc& pc, GameContext& ctx, const Settings& settings);

}  // namespace mdx
