/*
 * Turns a move number typed at the prompt into the ply to replay to, and such a ply back into a
 * move number for display.
 */
#include "editor/goto_prompt.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "display/screen_layout.h"
#include "ui/input.h"

namespace mdx {

double NumericValue(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  double sign = 1;
  // A sign without digits yields zero, which GotoTargetFor treats like an empty line.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
  double value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
      value += (text[i] - '0') * scale;
  }
  return sign * value;
}

// Typing "12" gives 2 * 12 - 1 = 23, and "2.5" rounds to 2 and gives 3.
int GotoTargetFor(std::string_view typed, int memorizedPly, int moveCount) {
  const double value = NumericValue(typed);
  // Far-off numbers are capped before doubling; they end past the game either way.
  const double move = std::nearbyint(std::clamp(value, -1e6, 1e6));
  // The test uses the unrounded value: "0.4" is not zero, so it becomes -1 and then 0 rather than
  // the memorized ply.
  long target = value == 0 ? memorizedPly : 2 * static_cast<long>(move) - 1;
  // With 10 plies this gives 2 * (9 / 2) + 1 = 9; a memorized ply past the end is capped as well.
  if (target > moveCount) target = 2 * ((moveCount - 1) / 2) + 1;
  if (target < 1) target = 0;
  return static_cast<int>(target);
}

int GotoPrompt(Pc& pc, const GameContext& ctx, const Settings& settings) {
  ClearMessageArea(Ui{.pc = pc, .displayMode = settings.displayMode});
  pc.screen().locate(kMessageTop, 1);
  pc.screen().print("Goto/Jump to move #");
  std::string typed;
  GETSTR(pc, typed);
  return GotoTargetFor(typed, ctx.editor.memorizedPly, ctx.game.moveCount);
}

std::string MoveNumberOfTarget(int target) {
  if (target % 2 != 0) return numberText((target + 1) / 2);
  // A target of 0 lies half-way before move 1: the old number format drops the leading
  // zero (" .5 ").
  const int whole = target / 2;
  // An even target falls between two moves: 4 shows as " 2.5 ".
  return " " + (whole == 0 ? std::string() : std::to_string(whole)) + ".5 ";
}

}  // namespace mdx
