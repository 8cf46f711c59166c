#include "shell/screen_build.h"

#include "display/board_drawing.h"
#include "display/display_mode.h"

namespace mdx {

void BuildScreen(Pc& pc, Session& session) {
  SetDisplayMode(pc, session.settings);
  DrawBoardLabels(pc, session.editor.boardTurned);
  DrawEmptyBoard(pc, session.settings);
  RedrawBoard(pc, session.settings, session.game.board, session.editor.boardTurned);
}

}  // namespace mdx
