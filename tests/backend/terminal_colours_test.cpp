// The PC's colours and cells as the terminal backend shows and reads them.

#include "ui/backend/terminal/terminal_colours.h"

#include <gtest/gtest.h>

#include "ui/pc/cell_geometry.h"

namespace mdx {
namespace {

TEST(TerminalColours, EgaColourBitsGiveRgb) {
  struct Case {
    int ega;
    Rgb rgb;
  };
  // The low three bits add 170 to blue, green and red, the next three add 85 in the same order. 20
  // is 16 + 4, so green gets 85 and red 170; 36 is 32 + 4, so red reaches 255. The last case shows
  // that bit 6 is ignored.
  const Case cases[] = {
      {0, {0, 0, 0}},     {1, {0, 0, 170}},      {4, {170, 0, 0}},    {7, {170, 170, 170}},
      {20, {170, 85, 0}}, {56, {85, 85, 85}},    {57, {85, 85, 255}}, {63, {255, 255, 255}},
      {36, {255, 0, 0}},  {64 + 1, {0, 0, 170}},
  };
  for (const Case& c : cases) EXPECT_EQ(EgaRgb(c.ega), c.rgb) << c.ega;
}

TEST(TerminalColours, NearestOf256AvoidsTheThemeColours) {
  struct Case {
    int ega, index;
  };
  // Indexes 16 to 231 form a colour cube and 232 to 255 a grey ramp. 56, grey 85, takes ramp entry
  // 240, which is grey 88.
  const Case cases[] = {
      {0, 16}, {63, 231}, {4, 124}, {1, 19}, {2, 34}, {7, 248}, {56, 240}, {20, 130},
  };
  for (const Case& c : cases) EXPECT_EQ(Nearest256(c.ega), c.index) << c.ega;
  // The table above samples a few values; this loop holds the range for all 64.
  for (int ega = 0; ega < 64; ++ega) {
    EXPECT_GE(Nearest256(ega), 16);
    EXPECT_LE(Nearest256(ega), 255);
  }
}

TEST(TerminalColours, NearestOf16InAnsiOrder) {
  struct Case {
    int ega, ansi;
  };
  // ANSI swaps the red and blue bits, so EGA 1 (blue) is 4 and EGA 4 (red) is 1. 36 is full red
  // without green or blue and stays at 1; 60 adds 85 of both and becomes 9.
  const Case cases[] = {
      {0, 0}, {1, 4},  {4, 1},   {2, 2},  {20, 3},  {3, 6},   {5, 5},
      {7, 7}, {56, 8}, {57, 12}, {60, 9}, {62, 11}, {63, 15}, {36, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestAnsi16(c.ega), c.ansi) << c.ega;
}

TEST(TerminalColours, DirectColourDescriptionOfTheFamily) {
  struct Case {
    const char* term;
    const char* colorterm;
    const char* name;
  };
  // A name comes back only when colorterm is "truecolor" or "24bit"; the part of term before the
  // dash then gets "-direct". An empty term, or one that is direct already, gives an empty string.
  const Case cases[] = {
      {"xterm-256color", "truecolor", "xterm-direct"},
      {"tmux-256color", "24bit", "tmux-direct"},
      {"xterm", "truecolor", "xterm-direct"},
      {"xterm-256color", "", ""},
      {"xterm-256color", "yes", ""},
      {"xterm-direct", "truecolor", ""},
      {"", "truecolor", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirectColourTerminal(c.term, c.colorterm), c.name) << c.term << " " << c.colorterm;
  }
}

// The mouse driver's position converted back to a cell (columns of 8 or 16 pixels, rows of 8
// or 14) must give the cell that was clicked, in every mode either backend puts a pointer in.
TEST(CellGeometry, CentreOfACellConvertsBackToIt) {
  struct Mode {
    int mode, width, height, pixelsHigh;
  };
  for (const Mode m :
       {Mode{3, 8, 8, 200}, Mode{6, 8, 8, 200}, Mode{16, 8, 14, 350}, Mode{13, 16, 8, 200}}) {
    // Columns 16 pixels wide leave 40 to a row, 8 pixels wide 80.
    const int columns = 640 / m.width;
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= columns; ++col) {
        const DriverPoint p = CellCentre(m.mode, row, col);
        ASSERT_EQ(p.x / m.width + 1, col) << m.mode;
        ASSERT_EQ(p.y / m.height + 1, row) << m.mode;
        ASSERT_LT(p.x, 640);
        ASSERT_LT(p.y, m.pixelsHigh);
      }
    }
  }
  EXPECT_EQ(CellCentre(3, 1, 1), (DriverPoint{4, 4}));
  // 79 * 8 + 4 = 636 and 24 * 14 + 7 = 343.
  EXPECT_EQ(CellCentre(16, 25, 80), (DriverPoint{636, 343}));
}

}  // namespace
}  // namespace mdx
