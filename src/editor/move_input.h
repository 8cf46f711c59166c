#pragma once
// One reply of the game editor for the entry being made: a typed or clicked move text, a
// command word, a short form (a letter, a control key or a click on the legend), or Enter
// to take the stored entry.

#include <string>

#include "game/session.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// Waits for one reply at the entry of the side to move (ctx.editor: side, score row,
// orientation) and returns the command text in upper case. entry holds the stored text of
// the ply; a typed move or command word replaces it as typed. Enter (or a click right of
// the board) returns the stored text itself.
// F3 returns kPositionTreeReply and leaves entry as it is.
std::string MoveInput(const Ui& ui, const GameContext& ctx, std::string& entry);

// The entry of the side to move on the score panel cleared, the cursor at its start in
// the score colours, for the text of a reply.
void StartEntryText(const Ui& ui, const EditorState& editor);

}  // namespace mdx
