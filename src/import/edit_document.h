#pragma once
// Edit > Document: a game taken from a text document, move by move, in the editor's
// document mode; the document's copy with its checked moves is written beside it as
// NAME.EDT.

#include "game/session.h"
#include "import/import_values.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// Asks for the document (from values.documentDirectory and the remembered name), opens it
// and its copy, then empties the game and runs the editor on the document. A cancelled
// picker, a document named .EDT (it would be its own copy) and a document that cannot be
// opened leave the game in memory as it was.
void EditDocument(const Ui& ui, GameContext& ctx, Settings& settings, ImportValues& values);

}  // namespace mdx
