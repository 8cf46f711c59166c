/*
 * Sets the display mode, then paints the labels, the empty board and the current position, in that
 * order.
 */
#include "shell/screen_build.h"

#include "display/board_drawing.h"
#include "display/display_mode.h"

namespace mdx {

void BuildScreen(Pc& pc, const GameContext& ctx, Settings& settings) {
  SetDisplayMode(pc, settings);
  DrawBoardLabels(pc, ctx.editor.boardTurned);
  DrawEmptyBoard(pc, settings);
  RedrawBoard(pc, settings, ctx.game.board, ctx.editor.boardTurned);
}

}  // namespace mdx
