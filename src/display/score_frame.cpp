/*
 * Builds the panel's box from line-drawing characters, row by row: top edge with the two side
 * titles, blank inside rows, bottom edge.
 */
#include "display/score_frame.h"

#include <string>

#include "base/text.h"
#include "display/screen_layout.h"

namespace mdx {

namespace {
constexpr char kTopLeft = '\xDA', kTopRight = '\xBF', kBottomLeft = '\xC0', kBottomRight = '\xD9';
constexpr char kHorizontal = '\xC4', kVertical = '\xB3';
}  // namespace

void DrawScoreFrame(const Ui& ui) {
  SelectScoreWindow(ui);
  TextScreen& screen = ui.pc.screen();
  screen.locate(kScoreTop, kScoreFrameColumn);
  // 1 + 4 + 7 + 7 + 7 + 8 + 1 makes 35 characters, columns 45 to 79, matching the 33 blanks
  // between two sides below.
  screen.printLine(std::string(1, kTopLeft) + repeat(kHorizontal, 4) + "[White]" +
                   repeat(kHorizontal, 7) + "[Black]" + repeat(kHorizontal, 8) + kTopRight);
  const std::string inside = std::string(1, kVertical) + repeat(' ', 33) + kVertical;
  for (int row = kScoreTop + 1; row < kScoreBottom; ++row) {
    screen.locate(row, kScoreFrameColumn);
    screen.printLine(inside);
  }
  screen.locate(kScoreBottom, kScoreFrameColumn);
  // No line end here, because row 18 is the window's last.
  screen.print(std::string(1, kBottomLeft) + repeat(kHorizontal, 33) + kBottomRight);
}

}  // namespace mdx
