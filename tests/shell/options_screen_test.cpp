// The options screen routine where the program cannot reach a case: old modes that the
// screen cannot show, and the palette changing while a colour is chosen.

#include "shell/options_screen.h"

#include <gtest/gtest.h>

#include "shell/settings_file.h"
#include "support/display_mode_print.h"
#include "support/keyed_pc.h"

namespace mdx {
namespace {

using test::KeyedPc;

// Settings with only the directory, mode and translation filled in; a test that looks at colours
// must set the palette itself.
Settings WithMode(DisplayMode mode) {
  Settings s;
  s.gameDirectory = "./";
  s.displayMode = mode;
  s.translation = "None";
  return s;
}

// In these cases the colour items follow only when the old and the new mode are both EgaText or
// Ega. Up steps through 1 to 4 and wraps, so three presses from Ega go 4 -> 1 -> 2 -> 3, which is
// Cga.
TEST(OptionsScreen, ColourItemsByTheOldAndNewMode) {
  struct Case {
    DisplayMode oldMode;
    int ups;  // Up presses on the display choice
    DisplayMode newMode;
    bool offered;
  } cases[] = {
      {DisplayMode::Ega, 2, DisplayMode::EgaText, true},  // 4 -> 1 -> 2
      {DisplayMode::Ega, 3, DisplayMode::Cga, false},
      {DisplayMode::Cga, 1, DisplayMode::Ega, false},
      {DisplayMode::EgaText, 2, DisplayMode::Ega, true},
      {DisplayMode::Monochrome, 3, DisplayMode::Ega, false},
  };
  for (const auto& c : cases) {
    KeyedPc t;
    Settings s = WithMode(c.oldMode);
    // Two Enters pass the items before the display choice. After the Up presses, one Enter takes
    // the mode and one passes the item after it.
    t.enter();
    t.enter();
    for (int i = 0; i < c.ups; ++i) t.up();
    t.enter();
    t.enter();
    // No keys are left for the colour items, so being offered them ends in InputExhausted, while a
    // normal return means they were skipped.
    try {
      OptionsScreen(t.pc, s);
      EXPECT_FALSE(c.offered) << c.oldMode << " -> " << c.newMode;
      EXPECT_EQ(s.displayMode, c.newMode);
    } catch (const InputExhausted&) {
      EXPECT_TRUE(c.offered) << c.oldMode << " -> " << c.newMode;
      EXPECT_EQ(t.text(23, 41, 31), "Changing light square colors = ");
      // Settings are not saved while colours are still being chosen.
      EXPECT_FALSE(t.fs->exists("/work/mardovex.dat"));
    }
  }
}

// The keys run out right after the Up press, so the checks see the screen while the light square
// colour is still being chosen.
TEST(OptionsScreen, ColourChangesThePaletteAtOnce) {
  KeyedPc t;
  Settings s = WithMode(DisplayMode::EgaText);
  s.palette = {0, 63, 1, 63, 0, 3, 6};
  for (int i = 0; i < 4; ++i) t.enter();
  t.up();  // light squares 63 -> 1
  EXPECT_THROW(OptionsScreen(t.pc, s), InputExhausted);
  EXPECT_EQ(t.pc.paletteEntry(1), 1);
  // The blanks after the 1 matter: the shorter number has to cover both digits of the 63 shown
  // before.
  EXPECT_EQ(t.text(23, 72, 4), " 1  ");
  EXPECT_EQ(t.pc.paletteEntry(2), DefaultEgaColour(2)) << "later entries are not touched yet";
  // The swatches of attributes 0..6 stand in their own colours.
  for (int i = 0; i <= 6; ++i)
    EXPECT_EQ(t.cell(24, 43 + 2 * i), (Cell{0xDB, static_cast<uint8_t>(i), 0}));
}

TEST(OptionsScreen, StoredDirectory) {
  struct Case {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"", "./"}, {"games", "games/"}, {"games/", "games/"}, {"a\\b", "a/b/"}, {"\\", "/"}};
  for (const auto& c : cases) EXPECT_EQ(StoredDirectory(c.typed), c.stored) << c.typed;
}

// A step past one end lands on the other end, and a step of 0 changes nothing. The low end is the
// caller's: 63 goes to 1 or to 0 depending on lo.
TEST(OptionsScreen, WrapStep) {
  struct Case {
    int value, step, lo, hi, result;
  } cases[] = {{63, 1, 1, 63, 1}, {63, 1, 0, 63, 0}, {0, -1, 0, 63, 63}, {1, -1, 1, 63, 63},
               {5, 0, 1, 63, 5},  {4, 1, 1, 4, 1},   {1, -1, 1, 6, 6}};
  for (const auto& c : cases) {
    EXPECT_EQ(WrapStep(c.value, c.step, c.lo, c.hi), c.result) << c.value << " " << c.step;
  }
}

}  // namespace
}  // namespace mdx
