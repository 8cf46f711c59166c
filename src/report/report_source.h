#pragma once
// What a report works on: the game in memory with its editor state and name, the settings
// and the mouse. The listings move the game's board through its diagrams and put it back,
// so the game is held by reference.

#include <string>

#include "game/session.h"

namespace mdx {

struct ReportSource {
  GameRecord& game;
  EditorState& editor;
  const std::string& gameName;
  const Settings& settings;
  int mouseFlag = 0;

  // The screen the report pauses on: the writer's PC with this mouse and display mode.
  Ui uiOn(Pc& pc) const { return {pc, mouseFlag, settings.displayMode}; }
};

inline ReportSource ReportSourceOf(GameContext& ctx, const Settings& settings, int mouseFlag) {
  return {ctx.game, ctx.editor, ctx.gameName, settings, mouseFlag};
}

}  // namespace mdx
