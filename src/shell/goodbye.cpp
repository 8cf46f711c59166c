/*
 * Asks whether to leave and then replaces the screen with a framed thank-you in text mode.
 */
#include "shell/goodbye.h"

#include "base/text.h"
#include "ui/widgets.h"

namespace mdx {

bool GOODBYE2(const Ui& ui, const std::string& title, const std::string& credit) {
  std::string answer;
  BUTTONS(ui, answer, " Exit " + title);
  // Only "n" or "N" stays; other answers, an empty one included, go on to the farewell and end the
  // program.
  if (upperCase(answer) == "N") return false;
  Farewell(ui.pc, title, credit);
  return true;
}

void Farewell(Pc& pc, const std::string& title, const std::string& credit) {
  pc.setVideoMode(kModeText);
  TextScreen& screen = pc.screen();
  screen.color(3, 0);
  screen.setWindow(1, TextScreen::kRows);
  screen.clearWindow();
  int left = 1, right = 80, top = 10, bottom = 12;
  BOX(pc, left, right, top, bottom, 3, 0);
  screen.locate(11, 3);
  screen.print("Thank you for using " + title + credit);
  screen.locate(25, 1);
}

}  // namespace mdx
