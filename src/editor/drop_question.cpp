/*
 * Lets a game without unsaved changes go unasked; otherwise the question overwrites the message
 * area, which is left blank whatever the answer.
 */
#include "editor/drop_question.h"

#include "base/text.h"
#include "display/screen_layout.h"
#include "game/game_changes.h"
#include "ui/input.h"

namespace mdx {

bool MayDropGame(const Ui& ui, const GameContext& ctx) {
  if (!HasUnsavedChanges(ctx)) return true;
  ClearMessageArea(ui);
  ui.pc.screen().locate(kMessageTop, 1);
  ui.pc.screen().print(kDropQuestion);
  const bool drop = upperCase(ONEKEY2(ui)) == "Y";
  ClearMessageArea(ui);
  return drop;
}

}  // namespace mdx
