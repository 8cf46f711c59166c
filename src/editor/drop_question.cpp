#include "editor/drop_question.h"

#include "base/text.h"
#include "display/screen_layout.h"
#include "game/game_changes.h"
#include "ui/input.h"

namespace mdx {

bool MayDropGame(Pc& pc, const GameContext& ctx, const Settings& settings, int mouseFlag) {
  if (!HasUnsavedChanges(ctx)) return true;
  ClearMessageArea(pc, settings.displayMode);
  pc.screen().locate(kMessageTop, 1);
  pc.screen().print(kDropQuestion);
  const bool drop = upperCase(ONEKEY2(pc, mouseFlag)) == "Y";
  ClearMessageArea(pc, settings.displayMode);
  return drop;
}

}  // namespace mdx
