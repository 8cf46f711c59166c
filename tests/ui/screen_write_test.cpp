// The positioned writes: WriteAt clips at the screen's edges and never wraps or scrolls;
// PrintAt prints as PRINT does.

#include "ui/screen_write.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui_rig.h"

namespace mdx {
namespace {

using test::Rig;

// Every row of the screen, so a write that wraps or scrolls shows on the rows it touched.
std::string WholeScreen(const Pc& pc) {
  std::string rows;
  for (int r = 1; r <= TextScreen::kRows; ++r) rows += pc.screen().rowText(r) + "\n";
  return rows;
}

TEST(WriteAt, ClipsAtTheScreensEdgesWithoutWrappingOrScrolling) {
  struct Case {
    int row, col;
    const char* text;
    int shownRow, shownCol;  // where the kept part starts (0: nothing is written)
    const char* shown;
  };
  const Case cases[] = {
      {5, 10, "abc", 5, 10, "abc"},
      {5, 78, "abcdef", 5, 78, "abc"},  // cut at column 80
      {5, 80, "xyz", 5, 80, "x"},
      {25, 79, "xyz", 25, 79, "xy"},  // the bottom-right cell: no
                                      // scroll
      {5, 0, "abc", 5, 1, "bc"},      // left of the screen: the leading part goes
      {5, -3, "abc", 0, 0, ""},
      {5, 81, "abc", 0, 0, ""},
      {0, 10, "abc", 0, 0, ""},
      {26, 10, "abc", 0, 0, ""},
  };
  for (const Case& c : cases) {
    Rig rig("");
    TextScreen& screen = rig.pc.screen();
    screen.setWindow(3, 25);
    const std::string before = WholeScreen(rig.pc);
    WriteAt(rig.pc, c.row, c.col, c.text);

    std::string expected = before;
    const std::string shown = c.shown;
    if (c.shownRow != 0) {
      const size_t at =
          static_cast<size_t>((c.shownRow - 1) * (TextScreen::kCols + 1) + c.shownCol - 1);
      expected.replace(at, shown.size(), shown);
    }
    EXPECT_EQ(WholeScreen(rig.pc), expected) << c.row << "," << c.col << " " << c.text;
    if (c.shownRow != 0) {
      // The cursor stands after the text (waiting in column 80 when the text reached it).
      EXPECT_EQ(screen.row(), c.shownRow) << c.row << "," << c.col;
      EXPECT_EQ(screen.col(),
                std::min(c.shownCol + static_cast<int>(shown.size()), TextScreen::kCols))
          << c.row << "," << c.col;
    }
  }
}

TEST(PrintAt, GoesOnOverTheRowsBelowAndScrollsTheWindow) {
  Rig rig("");
  rig.pc.screen().setWindow(20, 25);
  PrintAt(rig.pc, 20, 78, "abcde");
  EXPECT_EQ(rig.text(20, 78, 3), "abc");
  EXPECT_EQ(rig.text(21, 1, 3), "de ");

  WriteAt(rig.pc, 20, 1, "top");
  PrintAt(rig.pc, 25, 79, "xyz");  // wraps past the window's last row: the window scrolls
  EXPECT_EQ(rig.text(19, 1, 3), "   ");
  EXPECT_EQ(rig.text(24, 79, 2), "xy");
  EXPECT_EQ(rig.text(25, 1, 1), "z");
  EXPECT_EQ(rig.text(20, 1, 3), "de ");  // the rows moved up one
}

}  // namespace
}  // namespace mdx
