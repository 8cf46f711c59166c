// The window's pure parts: the key table, the canvas layout and the way back to driver
// coordinates, the square waves of the speaker.

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/backend/window/canvas_layout.h"
#include "ui/backend/window/window_keys.h"
#include "ui/backend/window/window_sound.h"
#include "ui/pc/video_mode.h"

namespace mdx {
namespace {

TEST(WindowKeys, PressesGiveThePcCodes) {
  struct Case {
    SDL_Keycode key;
    uint16_t mod;
    std::optional<KeyEvent> pc;
  } cases[] = {
      {SDLK_RETURN, 0, KeyEvent{13, 28}},
      {SDLK_KP_ENTER, 0, KeyEvent{13, 28}},
      {SDLK_ESCAPE, 0, KeyEvent{27, 1}},
      {SDLK_BACKSPACE, 0, KeyEvent{8, 14}},
      {SDLK_TAB, 0, KeyEvent{9, 15}},
      {SDLK_TAB, KMOD_LSHIFT, KeyEvent{0, 15}},
      {SDLK_LEFT, 0, KeyEvent{0, 75}},
      {SDLK_LEFT, KMOD_RCTRL, KeyEvent{0, 115}},
      {SDLK_F1, 0, KeyEvent{0, 59}},
      {SDLK_F10, KMOD_LSHIFT, KeyEvent{0, 93}},
      {SDLK_DELETE, 0, KeyEvent{0, 83}},
      {SDLK_PAGEDOWN, KMOD_LALT, KeyEvent{0, 161}},
      {SDLK_c, KMOD_LCTRL, KeyEvent{3, 46}},
      {SDLK_s, KMOD_LCTRL, KeyEvent{19, 31}},
      {SDLK_q, KMOD_RCTRL, KeyEvent{17, 16}},
      {SDLK_z, KMOD_LCTRL, KeyEvent{26, 44}},
      {SDLK_m, KMOD_LCTRL, KeyEvent{13, 50}},  // Ctrl+M is not Enter
      {SDLK_a, 0, std::nullopt},               // typed as text
      {SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
      // The keypad without NumLock; with it the digits come as text.
      {SDLK_KP_8, 0, KeyEvent{0, 72}},
      {SDLK_KP_7, 0, KeyEvent{0, 71}},
      {SDLK_KP_3, 0, KeyEvent{0, 81}},
      {SDLK_KP_0, 0, KeyEvent{0, 82}},
      {SDLK_KP_PERIOD, 0, KeyEvent{0, 83}},
      {SDLK_KP_4, KMOD_LCTRL, KeyEvent{0, 115}},
      {SDLK_KP_8, KMOD_NUM, std::nullopt},
      // Alt with a letter or the top row; the right Alt (AltGr) types text.
      {SDLK_a, KMOD_LALT, KeyEvent{0, 30}},
      {SDLK_x, KMOD_LALT | KMOD_LSHIFT, KeyEvent{0, 45}},
      {SDLK_1, KMOD_LALT, KeyEvent{0, 120}},
      {SDLK_0, KMOD_LALT, KeyEvent{0, 129}},
      {SDLK_EQUALS, KMOD_LALT, KeyEvent{0, 131}},
      {SDLK_q, KMOD_RALT, std::nullopt},
      {SDLK_q, KMOD_LALT | KMOD_LCTRL, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    EXPECT_EQ(PcKeyForPress(c.key, c.mod), c.pc);
  }
}

TEST(WindowKeys, TextGivesCodePage437Keys) {
  EXPECT_EQ(PcKeysForText("aZ<"), (std::vector<KeyEvent>{{'a', 30}, {'Z', 44}, {'<', 51}}));
  // é is 130 in code page 437 and has no key of its own; € has no byte and comes as the
  // key the editors refuse.
  EXPECT_EQ(PcKeysForText("\xC3\xA9\xE2\x82\xAC"), (std::vector<KeyEvent>{{130, 0}, {0, 255}}));
  EXPECT_EQ(PcKeysForText("\xFF"
                          "a"),
            (std::vector<KeyEvent>{{'a', 30}}))
      << "a broken byte";
}

TEST(CanvasLayout, LargestWholeFactorCentredOnBlack) {
  struct Case {
    int frameHeight, w, h;
    int factor, left, top, rowRepeat;
  } cases[] = {
      {350, 1280, 700, 2, 0, 0, 1},
      {350, 700, 400, 1, 30, 25, 1},
      {350, 1950, 1100, 3, 15, 25, 1},
      {200, 1280, 700, 1, 320, 150, 2},  // CGA: 640 x 400
      {200, 1300, 820, 2, 10, 10, 2},
      // Smaller than the canvas: scaled down, the proportions kept.
      {350, 320, 200, 0, 0, 12, 1},
      {200, 640, 300, 0, 80, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const CanvasLayout l = LayoutFor(c.frameHeight, c.w, c.h);
    EXPECT_EQ(l.factor, c.factor);
    EXPECT_EQ(l.left, c.left);
    EXPECT_EQ(l.top, c.top);
    EXPECT_EQ(l.rowRepeat, c.rowRepeat);
  }
}

TEST(CanvasLayout, ScaledDownEveryFrameRowAndColumnStaysInSight) {
  const CanvasLayout l = LayoutFor(350, 320, 200);  // half size: 320 x 175 at (0, 12)
  EXPECT_EQ(l.shownWidth, 320);
  EXPECT_EQ(l.shownHeight, 175);
  EXPECT_EQ(FrameColumnAt(l, 0), 0);
  EXPECT_EQ(FrameColumnAt(l, 319), 638);
  EXPECT_EQ(FrameRowAt(l, 12), 0);
  EXPECT_EQ(FrameRowAt(l, 12 + 174), 348);
  EXPECT_EQ(WindowToDriver(l, kModeEga, 160, 12 + 87), (DriverPoint{320, 174}));
  // The bands of rows tile the canvas without gaps.
  EXPECT_EQ(WindowRowsOf(l, 0, 349).begin, 12);
  EXPECT_EQ(WindowRowsOf(l, 0, 349).end, 12 + 175);
  EXPECT_EQ(WindowRowsOf(l, 0, 99).end, WindowRowsOf(l, 100, 349).begin);
  // At a whole factor a frame row is factor x rowRepeat window rows.
  const CanvasLayout cga = LayoutFor(200, 1280, 800);
  EXPECT_EQ(WindowRowsOf(cga, 10, 10).begin, 40);
  EXPECT_EQ(WindowRowsOf(cga, 10, 10).end, 44);
  EXPECT_EQ(FrameRowAt(cga, 43), 10);
}

TEST(CanvasLayout, TheWindowOpensAtTheModesSize) {
  EXPECT_EQ(OpeningSize(350, 1920, 1080).height, 700);
  EXPECT_EQ(OpeningSize(200, 1920, 1080).height, 800);  // CGA: 640 x 400 at factor 2
  EXPECT_EQ(OpeningSize(200, 1366, 740).height, 400);   // factor 2 does not fit
  EXPECT_EQ(OpeningSize(350, 1280, 700).width, 1280);
  EXPECT_EQ(OpeningSize(350, 1024, 768).width, 640);
  EXPECT_EQ(OpeningSize(350, 0, 0).width, 1280);  // the display unknown
}

TEST(CanvasLayout, WindowPositionsBackToDriverCoordinates) {
  const CanvasLayout ega = LayoutFor(350, 1950, 1100);  // factor 3 at (15, 25)
  EXPECT_EQ(WindowToDriver(ega, kModeEga, 15 + 3 * 476 + 2, 25 + 3 * 133), (DriverPoint{476, 133}));
  EXPECT_EQ(WindowToDriver(ega, kModeEga, 0, 0), (DriverPoint{0, 0})) << "limited to the canvas";
  EXPECT_EQ(WindowToDriver(ega, kModeEga, 1949, 1099), (DriverPoint{639, 349}));
  const CanvasLayout cga = LayoutFor(200, 1280, 800);  // factor 2, rows doubled
  EXPECT_EQ(WindowToDriver(cga, kModeCga, 2 * 260, 4 * 130 + 3), (DriverPoint{260, 130}));
  // The text modes: the cell of the 8 x 14 canvas is the cell of the driver's 8 x 8 grid.
  const CanvasLayout text = LayoutFor(350, 640, 350);
  for (int y = 0; y < 350; ++y) {
    const DriverPoint p = WindowToDriver(text, kModeText, 100, y);
    ASSERT_EQ(p.y / 8, y / 14) << y;
  }
}

TEST(WindowSound, SquareWavesOfTheFrequency) {
  const std::vector<int16_t> wave = SquareWave(441, 0.1, 44100);
  ASSERT_EQ(wave.size(), 4410u);
  // 50 samples high, 50 low, from the start.
  EXPECT_GT(wave[0], 0);
  EXPECT_GT(wave[49], 0);
  EXPECT_LT(wave[50], 0);
  EXPECT_LT(wave[99], 0);
  EXPECT_GT(wave[100], 0);
  int changes = 0;
  for (size_t i = 1; i < wave.size(); ++i) changes += (wave[i] > 0) != (wave[i - 1] > 0);
  EXPECT_EQ(changes, 88);
  for (int silent : {0, 10, 30000}) {
    const auto quiet = SquareWave(silent, 0.01, 44100);
    EXPECT_EQ(quiet.size(), 441u);
    EXPECT_EQ(std::count(quiet.begin(), quiet.end(), 0), 441) << silent;
  }
}

}  // namespace
}  // namespace mdx
