#include "ui/pc/graphics.h"

#include <gtest/gtest.h>

#include <string>

#include "support/error_code.h"
#include "ui/pc/font.h"
#include "ui/pc/video_mode.h"

namespace mdx {
namespace {

using test::ErrorCodeOf;

Graphics Screen(int mode) {
  Graphics g;
  g.setMode(mode);
  return g;
}

// The pixels of row y from x0 to x1 as digits, to compare a drawn line at a glance.
std::string Row(const Graphics& g, int y, int x0, int x1) {
  std::string out;
  for (int x = x0; x <= x1; ++x) out += static_cast<char>('0' + g.at(x, y));
  return out;
}

TEST(Graphics, ModesGiveTheirScreensCleared) {
  struct Case {
    int mode, width, height, cellHeight, maxColour;
  } cases[] = {{kModeCga, 640, 200, 8, 1}, {kModeEga, 640, 350, 14, 15}, {kModeText, 0, 0, 8, 0}};
  for (const auto& c : cases) {
    Graphics g;
    g.setMode(kModeEga);
    g.pset(3, 3, 1);
    g.setMode(c.mode);
    EXPECT_EQ(g.width(), c.width) << c.mode;
    EXPECT_EQ(g.height(), c.height) << c.mode;
    EXPECT_EQ(g.cellHeight(), c.cellHeight) << c.mode;
    EXPECT_EQ(g.maxColour(), c.maxColour) << c.mode;
    EXPECT_EQ(g.at(3, 3), 0) << c.mode;
  }
}

TEST(Graphics, DrawingFailsWith5InTextModeAndForColoursTheModeLacks) {
  Graphics text = Screen(kModeText);
  Graphics cga = Screen(kModeCga);
  Graphics ega = Screen(kModeEga);
  EXPECT_EQ(ErrorCodeOf([&] { text.pset(1, 1, 0); }), 5);
  EXPECT_EQ(ErrorCodeOf([&] { text.draw("R2"); }), 5);
  EXPECT_EQ(ErrorCodeOf([&] { cga.pset(1, 1, 2); }), 5);
  EXPECT_EQ(ErrorCodeOf([&] { cga.draw("C2"); }), 5);
  EXPECT_EQ(ErrorCodeOf([&] { ega.fillBox(0, 0, 3, 3, 16); }), 5);
  EXPECT_EQ(ErrorCodeOf([&] { ega.draw("R2 X3"); }), 5);
  EXPECT_EQ(ErrorCodeOf([&] { ega.setClip(0, 0, 640, 10); }), 5);
  EXPECT_EQ(ErrorCodeOf([&] { ega.pset(1, 1, 15); }), 0);
}

// The first string of the CGA White pawn from (x0, y0): x0 and x0 - 1 black, x0 - 17 to
// x0 - 2 white, x0 - 21 to x0 - 18 black; "BU1 BR2" then moves to (x0 - 19, y0 - 1).
TEST(Graphics, TurtleDrawsLinesWithBothEndsAndCarriesPointAndColour) {
  Graphics g = Screen(kModeEga);
  const int x0 = 100, y0 = 50;
  g.fillBox(70, 45, 110, 55, 7);  // a ground that neither colour of the string has
  g.pset(x0, y0, 0);
  g.draw("C0 L2 C1 L16 C0 L3");
  EXPECT_EQ(Row(g, y0, x0 - 22, x0 + 1),
            "7"
            "0000"
            "1111111111111111"
            "00"
            "7");
  EXPECT_EQ(g.penX(), x0 - 21);
  EXPECT_EQ(g.penY(), y0);
  g.draw("BU1 BR2");
  EXPECT_EQ(g.penX(), x0 - 19);
  EXPECT_EQ(g.penY(), y0 - 1);
  EXPECT_EQ(Row(g, y0 - 1, x0 - 22, x0 + 1), std::string(24, '7')) << "a blind move draws nothing";
  // The colour carried over from the last call draws the next line; no separators needed.
  g.draw("U2R1");
  EXPECT_EQ(g.at(x0 - 19, y0 - 3), 0);
  EXPECT_EQ(g.at(x0 - 18, y0 - 3), 0);
  EXPECT_EQ(g.penColour(), 0);
  g.draw("C9 D1");
  EXPECT_EQ(g.at(x0 - 18, y0 - 2), 9);
}

TEST(Graphics, DrawingOutsideTheClipIsDropped) {
  Graphics g = Screen(kModeEga);
  g.setClip(10, 10, 20, 20);
  g.line(0, 15, 30, 15, 4);
  EXPECT_EQ(Row(g, 15, 8, 22), "00" + std::string(11, '4') + "00");
  g.pset(5, 5, 4);
  EXPECT_EQ(g.at(5, 5), 0);
  EXPECT_EQ(g.penX(), 5) << "the pen moves even where nothing is drawn";
  g.fillBox(0, 0, 639, 349, 2);
  EXPECT_EQ(g.at(9, 9), 0);
  EXPECT_EQ(g.at(20, 20), 2);
  EXPECT_EQ(g.at(21, 20), 0);
}

TEST(Graphics, ViewportClearsTheAreaAndFramesItOutside) {
  Graphics g = Screen(kModeCga);
  g.fillBox(0, 0, 639, 199, 1);
  g.setViewport(5, 3, 261, 131, 0, 1);
  EXPECT_EQ(g.at(5, 3), 0);
  EXPECT_EQ(g.at(261, 131), 0);
  for (int x : {4, 262}) EXPECT_EQ(g.at(x, 60), 1) << x;
  g.setMode(kModeCga);
  g.setViewport(5, 3, 261, 131, 0, 1);
  for (int x : {4, 262}) EXPECT_EQ(g.at(x, 60), 1) << x;
  for (int y : {2, 132}) EXPECT_EQ(g.at(100, y), 1) << y;
  EXPECT_EQ(g.at(3, 60), 0);
  g.pset(4, 60, 0);
  EXPECT_EQ(g.at(4, 60), 1) << "the frame is outside the clip";
}

TEST(Graphics, PaintFillsTheAreaFoundBeforePainting) {
  // A 10 x 6 outline in colour 1 at (20, 20)-(29, 25), painted from inside.
  struct Case {
    const char* what;
    PaintFill fill;
    bool gap;   // a one-pixel gap in the outline's right side
    bool clip;  // the clip cuts the square at x 24
  } cases[] = {
      {"dither holding the border colour", {0, {0x55, 0xAA}}, false, false},
      {"plain colour", {1, {}}, false, false},
      {"one-pixel gap", {1, {}}, true, false},
      {"at the clip", {1, {}}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Graphics g = Screen(kModeCga);
    g.box(20, 20, 29, 25, 1);
    if (c.gap) {
      g.pset(29, 22, 0);
      // A gap lets the fill out: with a plain colour the whole screen turns 1.
      g.paint(22, 22, c.fill, 1);
      EXPECT_EQ(g.at(0, 0), 1);
      EXPECT_EQ(g.at(639, 199), 1);
      continue;
    }
    if (c.clip) g.setClip(0, 0, 24, 199);
    g.paint(22, 22, c.fill, 1);
    for (int y = 21; y <= 24; ++y) {
      for (int x = 21; x <= 28; ++x) {
        int want =
            c.fill.tile.empty() ? 1 : (c.fill.tile[static_cast<size_t>(y % 2)] >> (7 - x % 8)) & 1;
        if (c.clip && x > 24) want = 0;
        EXPECT_EQ(g.at(x, y), want) << x << "," << y;
      }
    }
    EXPECT_EQ(g.at(19, 22), 0) << "outside stays";
    EXPECT_EQ(g.at(30, 22), 0) << "outside stays";
    EXPECT_EQ(g.at(22, 20), 1) << "the border stays";
  }
  // A seed on the border colour, or outside the clip, fills nothing.
  Graphics g = Screen(kModeCga);
  g.box(20, 20, 29, 25, 1);
  g.paint(20, 20, {0, {}}, 1);
  EXPECT_EQ(g.at(20, 20), 1);
  g.setClip(100, 100, 200, 150);
  g.paint(22, 22, {1, {}}, 1);
  EXPECT_EQ(g.at(22, 22), 0);
}

TEST(Graphics, TextCellsBecomeGlyphsAndOverwriteDrawing) {
  struct Case {
    int mode;
    int fg;
    int on;  // the colour of the glyph's pixels
  } cases[] = {{kModeCga, 7, 1}, {kModeCga, 0, 1}, {kModeEga, 5, 5}, {kModeEga, 16 + 12, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode * 100 + c.fg);
    Graphics g = Screen(c.mode);
    const int h = g.cellHeight();
    g.fillBox(0, 0, 639, g.height() - 1, 1);  // drawing under the cell
    g.cellWritten(3, 5, Cell{'A', static_cast<uint8_t>(c.fg), 4});
    for (int r = 0; r < h; ++r) {
      for (int b = 0; b < 8; ++b) {
        const bool set = (GlyphRow(h, 'A', r) >> (7 - b)) & 1;
        EXPECT_EQ(g.at(32 + b, 2 * h + r), set ? c.on : 0) << r << "," << b;
      }
    }
    EXPECT_EQ(g.at(31, 2 * h), 1) << "the next cell keeps its drawing";
    g.line(32, 2 * h, 39, 2 * h, 0);
    EXPECT_EQ(g.at(33, 2 * h), 0) << "and drawing overwrites text";
  }
  // In a text mode the cells reach no pixels.
  Graphics text = Screen(kModeText);
  text.cellWritten(1, 1, Cell{'A', 7, 0});
  EXPECT_TRUE(text.pixels().empty());
}

// Through the text screen: writes, clears and scrolls all reach the pixels, and the
// characters stay readable from the cells.
TEST(Graphics, TextScreenWritesClearsAndScrollsReachThePixels) {
  Graphics g = Screen(kModeEga);
  TextScreen s;
  s.setObserver(&g);
  const auto cellLit = [&](int row, int col) {
    for (int y = (row - 1) * 14; y < row * 14; ++y)
      for (int x = (col - 1) * 8; x < col * 8; ++x)
        if (g.at(x, y) != 0) return true;
    return false;
  };
  s.color(5, 0);
  s.setWindow(20, 25);
  s.locate(25, 1);
  s.print("W");
  EXPECT_TRUE(cellLit(25, 1));
  s.printLine();  // on the window's last row: the window scrolls
  EXPECT_TRUE(cellLit(24, 1));
  EXPECT_FALSE(cellLit(25, 1));
  EXPECT_EQ(s.readChar(24, 1), 'W');
  g.fillBox(0, 0, 7, 13, 3);  // drawing in row 1, outside the window
  s.clearWindow();
  EXPECT_FALSE(cellLit(24, 1));
  EXPECT_EQ(g.at(0, 0), 3) << "clearing the window leaves the rows above";
  s.clearAll();
  EXPECT_EQ(g.at(0, 0), 0);
  // A copy of the screen writes to no pixels.
  TextScreen copy = s;
  copy.put(1, 1, 'X');
  EXPECT_FALSE(cellLit(1, 1));
}

}  // namespace
}  // namespace mdx
