#include "ui/pc/frame.h"

#include <gtest/gtest.h>

#include "ui/backend/headless/scripted_pc.h"
#include "ui/pc/font.h"

namespace mdx {
namespace {

Frame Filled(int width, int height, int attribute) {
  Frame f;
  f.width = width;
  f.height = height;
  f.pixels.assign(static_cast<size_t>(width * height), static_cast<uint8_t>(attribute));
  return f;
}

// A shape whose first row holds the four mask cases in its first four pixels:
// screen 1 cursor 0, screen 0 cursor 0, screen 0 cursor 1, screen 1 cursor 1. Every other
// pixel leaves the screen as it is.
CursorShape FourCases(int hotX, int hotY) {
  CursorShape shape{hotX, hotY, {}};
  for (int row = 0; row < 16; ++row) shape.mask[static_cast<size_t>(row)] = 0xFFFF;
  shape.mask[0] = 0x9FFF;   // 1001 1111 ...
  shape.mask[16] = 0x3000;  // 0011 0000 ...
  return shape;
}

TEST(ComposePointer, TheFourMaskCasesAtTheHotSpot) {
  struct Case {
    int white, ground;
    int expected[4];
  } cases[] = {
      {15, 5, {5, 0, 15, 5 ^ 15}},  // EGA: kept, black, white, inverted
      {1, 1, {1, 0, 1, 0}},         // CGA over white
      {1, 0, {0, 0, 1, 1}},         // CGA over black
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.white * 100 + c.ground);
    Frame f = Filled(640, 350, c.ground);
    // Hot spot (2, 0): the shape's first pixel lands two pixels left of the position.
    ComposePointer(f, FourCases(2, 0), 102, 40, c.white);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.at(100 + i, 40), c.expected[i]) << i;
    EXPECT_EQ(f.at(99, 40), c.ground);
    EXPECT_EQ(f.at(104, 40), c.ground);
    EXPECT_EQ(f.at(100, 39), c.ground);
  }
}

TEST(ComposePointer, PixelsOffTheScreenAreDropped) {
  Frame f = Filled(640, 200, 0);
  CursorShape solid{8, 8, {}};
  for (int row = 0; row < 16; ++row) solid.mask[static_cast<size_t>(16 + row)] = 0xFFFF;
  ComposePointer(f, solid, 0, 0, 1);  // the top-left quarter of the shape is on the screen
  EXPECT_EQ(f.at(0, 0), 1);
  EXPECT_EQ(f.at(7, 7), 1);
  EXPECT_EQ(f.at(8, 8), 0);
  ComposePointer(f, solid, 639, 199, 1);
  EXPECT_EQ(f.at(639, 199), 1);
  EXPECT_EQ(f.at(631, 191), 1);
  EXPECT_EQ(f.at(630, 190), 0);
}

TEST(ShownFrame, TextModesAreTheCellsIn8x14WithThePointerCellInverted) {
  auto t = MakeScriptedPc("");
  Pc& pc = t->pc;
  pc.screen().color(14, 1);
  pc.screen().locate(2, 3);
  pc.screen().print("A");
  pc.setPaletteEntry(1, 42);
  Frame f = ShownFrame(pc);
  ASSERT_EQ(f.width, 640);
  ASSERT_EQ(f.height, 350);
  EXPECT_EQ(f.palette[1], EgaRgb(42));
  for (int r = 0; r < 14; ++r) {
    for (int b = 0; b < 8; ++b) {
      const bool set = (GlyphRow(14, 'A', r) >> (7 - b)) & 1;
      EXPECT_EQ(f.at(16 + b, 14 + r), set ? 14 : 1) << r << "," << b;
    }
  }
  // The pointer shows only while the driver shows it; in the text modes as its cell (on the
  // driver's 640 x 200 screen) with foreground and background XOR 7.
  pc.mouse().moveTo(2 * 8 + 3, 1 * 8 + 5);
  EXPECT_EQ(ShownFrame(pc), f);
  pc.mouse().show();
  const Frame shown = ShownFrame(pc);
  for (int r = 0; r < 14; ++r) {
    for (int b = 0; b < 8; ++b) {
      const bool set = (GlyphRow(14, 'A', r) >> (7 - b)) & 1;
      EXPECT_EQ(shown.at(16 + b, 14 + r), set ? (14 ^ 7) : (1 ^ 7)) << r << "," << b;
    }
  }
  EXPECT_EQ(shown.at(24, 14), f.at(24, 14)) << "only the pointer's cell";
}

TEST(ShownFrame, GraphicsModesArePixelsWithTheShapeComposed) {
  auto t = MakeScriptedPc("");
  t->backend.showGraphics();
  Pc& pc = t->pc;
  pc.setVideoMode(kModeCga);
  Frame f = ShownFrame(pc);
  ASSERT_EQ(f.height, 200);
  EXPECT_EQ(f.palette[0], EgaRgb(0));
  EXPECT_EQ(f.palette[1], EgaRgb(63));
  pc.mouse().defineCursor(FourCases(0, 0));
  pc.mouse().moveTo(300, 100);
  pc.mouse().show();
  f = ShownFrame(pc);
  EXPECT_EQ(f.at(302, 100), 1) << "white is 1 in CGA";

  pc.setVideoMode(kModeEga);
  pc.setPaletteEntry(5, 9);
  pc.graphics().fillBox(0, 0, 639, 349, 5);
  f = ShownFrame(pc);
  EXPECT_EQ(f.height, 350);
  EXPECT_EQ(f.palette[5], EgaRgb(9));
  EXPECT_EQ(f.at(300, 100), 5);
  EXPECT_EQ(f.at(301, 100), 0);
  EXPECT_EQ(f.at(302, 100), 15);
  EXPECT_EQ(f.at(303, 100), 5 ^ 15);
}

}  // namespace
}  // namespace mdx
