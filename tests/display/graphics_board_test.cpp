// The graphics boards of "CGA" and "EGA": geometry, square colours, piece images, redraws.

#include "display/graphics_board.h"

#include <gtest/gtest.h>

#include <string>

#include "display/board_drawing.h"
#include "display/display_mode.h"
#include "support/keyed_pc.h"

namespace mdx {
namespace {

using test::KeyedPc;

// A PC showing the empty graphics board of the mode.
struct BoardRig {
  explicit BoardRig(const char* mode) {
    t.backend.graphics = true;
    settings.displayMode = std::string(mode) == "CGA" ? DisplayMode::Cga : DisplayMode::Ega;
    settings.palette = {0, 7, 1, 15, 0, 3, 6};
    SetDisplayMode(t.pc, settings);
    DrawBoardLabels(t.pc, 0);
    DrawEmptyBoard(t.pc, settings);
  }
  Graphics& g() { return t.pc.graphics(); }
  KeyedPc t;
  Settings settings;
};

// Is (x, y) inside the rectangle of a square, edges included?
struct Rect {
  int x0, y0, x1, y1;
  bool holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

TEST(GraphicsBoard, CgaCornerSquaresInBothOrientations) {
  BoardRig rig("CGA");
  Graphics& g = rig.g();
  // The frame one pixel outside the board area, colour 1.
  for (int y : {2, 132}) EXPECT_EQ(g.at(100, y), 1) << y;
  for (int x : {4, 262}) EXPECT_EQ(g.at(x, 60), 1) << x;
  struct Case {
    int turned;
    Rect a1, h8;
  } cases[] = {
      {0, {5, 115, 37, 131}, {229, 3, 261, 19}},
      {1, {229, 3, 261, 19}, {5, 115, 37, 131}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turned);
    for (int rank : {1, 8}) {
      const int file = rank;
      DrawSquare(rig.t.pc, rig.settings, rank, file, kEmpty, kChannelScreen, c.turned);
      const Rect r = rank == 1 ? c.a1 : c.h8;
      const SquareOrigin at = GraphicsSquareOrigin(rig.settings, rank, file, c.turned);
      EXPECT_EQ(at.x, r.x0);
      EXPECT_EQ(at.y, r.y1);
      // The outline in colour 1 on all four corners; inside black (a1, h8 are dark).
      for (int x : {r.x0, r.x1})
        for (int y : {r.y0, r.y1}) EXPECT_EQ(g.at(x, y), 1) << x << "," << y;
      for (int y = r.y0 + 1; y < r.y1; ++y)
        for (int x = r.x0 + 1; x < r.x1; ++x) ASSERT_EQ(g.at(x, y), 0) << x << "," << y;
    }
  }
  // b1 is light: the dither, aligned to the screen, inside its outline.
  const SquareOrigin b1 = GraphicsSquareOrigin(rig.settings, 1, 2, 0);
  for (int y = b1.y - 15; y < b1.y; ++y)
    for (int x = b1.x + 1; x < b1.x + 32; ++x)
      ASSERT_EQ(g.at(x, y), ((y % 2 == 0 ? 0x55 : 0xAA) >> (7 - x % 8)) & 1) << x << "," << y;
}

TEST(GraphicsBoard, EgaSquaresInTheirColours) {
  BoardRig rig("EGA");
  Graphics& g = rig.g();
  for (int y : {4, 230}) EXPECT_EQ(g.at(100, y), 1) << y;
  for (int x : {4, 262}) EXPECT_EQ(g.at(x, 60), 1) << x;
  // a1 dark (2) at x 5-36, y 202-229 after the board; h8 light (1) at the top right.
  EXPECT_EQ(g.at(5, 229), 2);
  EXPECT_EQ(g.at(36, 202), 2);
  EXPECT_EQ(g.at(37, 229), 1) << "b1";
  EXPECT_EQ(g.at(261, 5), 2) << "h8 is dark too";
  EXPECT_EQ(g.at(229, 5), 2);
  EXPECT_EQ(g.at(228, 5), 1) << "g8";
  // Turned, a1 stands at the top right and is still dark.
  DrawSquare(rig.t.pc, rig.settings, 1, 1, kEmpty, kChannelScreen, 1);
  const SquareOrigin a1 = GraphicsSquareOrigin(rig.settings, 1, 1, 1);
  EXPECT_EQ(a1.x, 229);
  EXPECT_EQ(a1.y, 33);
}

// Every piece image stays inside its square, draws something, and redrawing the square
// empty leaves no trace of it; in both modes and on light and dark squares.
TEST(GraphicsBoard, PieceImagesStayInsideTheirSquareAndLeaveNoTrace) {
  for (const char* mode : {"CGA", "EGA"}) {
    for (SquareCode code : std::string("123456789:;<")) {
      for (int file : {4, 5}) {  // d4 dark, e4 light
        SCOPED_TRACE(std::string(mode) + " " + code + " file " + std::to_string(file));
        BoardRig rig(mode);
        Graphics& g = rig.g();
        const std::vector<uint8_t> empty = g.pixels();
        DrawSquare(rig.t.pc, rig.settings, 4, file, code, kChannelScreen, 0);
        const SquareOrigin at = GraphicsSquareOrigin(rig.settings, 4, file, 0);
        const bool cga = std::string(mode) == "CGA";
        const Rect square =
            cga ? Rect{at.x, at.y - 16, at.x + 32, at.y} : Rect{at.x, at.y - 27, at.x + 31, at.y};
        int changed = 0;
        for (int y = 0; y < g.height(); ++y) {
          for (int x = 0; x < g.width(); ++x) {
            if (g.pixels()[static_cast<size_t>(y * g.width() + x)] ==
                empty[static_cast<size_t>(y * g.width() + x)])
              continue;
            ++changed;
            ASSERT_TRUE(square.holds(x, y)) << x << "," << y;
            // Inside the outline (CGA) or the filled rectangle (EGA).
            if (cga) {
              ASSERT_TRUE(x > square.x0 && x < square.x1 && y > square.y0 && y < square.y1);
            }
          }
        }
        EXPECT_GT(changed, 40);
        DrawSquare(rig.t.pc, rig.settings, 4, file, kEmpty, kChannelScreen, 0);
        EXPECT_TRUE(g.pixels() == empty) << "the piece left a trace";
      }
    }
  }
}

TEST(GraphicsBoard, EgaKnightsDifferOnlyInColour) {
  BoardRig rig("EGA");
  Graphics& g = rig.g();
  DrawSquare(rig.t.pc, rig.settings, 1, 2, '3', kChannelScreen, 0);
  const std::vector<uint8_t> white = g.pixels();
  DrawSquare(rig.t.pc, rig.settings, 1, 2, '9', kChannelScreen, 0);
  const std::vector<uint8_t>& black = g.pixels();
  int piecePixels = 0;
  for (size_t i = 0; i < white.size(); ++i) {
    if (white[i] == 3) {
      ++piecePixels;
      ASSERT_EQ(black[i], 4) << i;
    } else {
      ASSERT_EQ(black[i], white[i]) << i;
    }
  }
  EXPECT_GT(piecePixels, 100);
}

TEST(GraphicsBoard, TextForegroundAfterASquare) {
  struct Case {
    const char* mode;
    SquareCode code;
    int fg;
  } cases[] = {{"EGA", '0', 6}, {"EGA", '<', 6}, {"EGA", 'x', 6}, {"CGA", '1', 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + c.code);
    BoardRig rig(c.mode);
    rig.t.pc.screen().color(11, 2);
    DrawSquare(rig.t.pc, rig.settings, 3, 3, c.code, kChannelScreen, 0);
    EXPECT_EQ(rig.t.pc.screen().fg(), c.fg);
    EXPECT_EQ(rig.t.pc.screen().bg(), 2);
  }
}

}  // namespace
}  // namespace mdx
