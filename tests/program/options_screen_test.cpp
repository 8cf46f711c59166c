// The options screen as a user meets it: the first start, the fields, the Up/Down choices,
// the colour items and the settings file they write.

#include <gtest/gtest.h>

#include "program/settings_fixture.h"
#include "support/program_run.h"

namespace mdx::test {
namespace {

// Scripted keys drive the real program, and the tests then compare the screen left behind and the
// bytes of mardovex.dat. Each call to run starts the program anew in the same directory, so a file
// left by one call is read by the next. Without that file the program opens on this screen; with
// it, UO leads there from the main menu. Enter accepts an item and moves on, through directory,
// owner, display, translation and sometimes colours, and the file is written after the last one.
// Status 3 means the keys ran out before the program quit.
TEST(FirstStart, OptionsScreenThenDefaultsWrittenAndMainMenu) {
  ProgramRun run;
  EXPECT_EQ(run.run(""), 3);
  EXPECT_EQ(run.text(20, 1, 1), "\u250c");
  EXPECT_EQ(run.text(20, 80, 1), "\u2510");
  EXPECT_EQ(run.text(25, 1, 1), "\u2514");
  EXPECT_EQ(run.text(20, 6, 8), "Options:");
  EXPECT_EQ(run.text(21, 4, 20), "Default directory = ");
  EXPECT_FALSE(run.exists("mardovex.dat")) << "nothing is written before the last item";

  // The run above wrote no file, so this start is a first start again and its two Enters count
  // from the directory field.
  EXPECT_EQ(run.run("<CR><CR>"), 3);
  EXPECT_EQ(run.text(22, 4, 9), "Owner =  ");
  EXPECT_EQ(run.text(23, 4, 21), "Display = Monochrome ");
  EXPECT_EQ(run.run("<CR><CR><CR>"), 3);
  EXPECT_EQ(run.text(24, 4, 32), "Translation = English algebraic ");

  ProgramRun fresh;
  EXPECT_EQ(fresh.run("<CR><CR><CR><CR>"), 3);
  // Four Enters are enough here: with Monochrome chosen the colour items are not asked, and their
  // seven defaults are stored all the same.
  EXPECT_EQ(fresh.readFile("mardovex.dat"),
            "./\r\n\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n 4 \r\n 1 \r\n 63 \r\n 0 \r\n 3 "
            "\r\n 6 \r\n");
  EXPECT_EQ(fresh.row(20), kHeader + "./*" + std::string(80 - 40, ' ')) << fresh.screenText();
  EXPECT_EQ(fresh.text(24, 2, 6), "\u00abQuit\u00bb");
}

// A slash is added only where one is missing, and a typed backslash is stored as a slash.
TEST(OptionsScreen, TypedDirectoryGetsClosingSlash) {
  struct Case {
    const char* typed;
    const char* stored;
  } cases[] = {{"games", "games/"}, {"games/", "games/"}, {"c\\games", "c/games/"}};
  for (const auto& c : cases) {
    ProgramRun run;
    run.run(std::string(c.typed) + "<CR>Ann<CR><CR><CR>");
    // The 11 counts the bytes after the directory: two line ends, "Ann" and "Mono". For "games/"
    // the comparison covers 17 bytes.
    EXPECT_EQ(run.readFile("mardovex.dat").substr(0, std::string(c.stored).size() + 11),
              std::string(c.stored) + "\r\nAnn\r\nMono")
        << c.typed;
    EXPECT_EQ(run.text(20, 38, static_cast<int>(std::string(c.stored).size()) + 1),
              std::string(c.stored) + "*");
  }
}

// Escape drops the edit and also moves to the next item, so two Escapes and two Enters complete
// all four.
TEST(OptionsScreen, EscapeKeepsTheOldDirectoryAndOwner) {
  ProgramRun run;
  run.writeFile("mardovex.dat", SettingsBytes("games/", "Ann", "Monochrome", "English algebraic"));
  run.run(
      "UO"
      "<End>xyz<Esc>"
      "<End>xyz<Esc>"
      "<CR><CR>");
  EXPECT_EQ(run.readFile("mardovex.dat"),
            SettingsBytes("games/", "Ann", "Monochrome", "English algebraic"));

  // The fields show the kept values, whether the discarded text was longer or shorter.
  run.run(
      "UO"
      "<End>xyz<Esc>"
      "<BS><BS>X<Esc>");
  // The 77 columns run from column 4 to the right border: 20 for the label, 6 for "games/", 50
  // blanks and the border. Leftovers of the longer text would show among the blanks.
  EXPECT_EQ(run.text(21, 4, 77), "Default directory = games/" + std::string(50, ' ') + "\u2502")
      << run.screenText();
  EXPECT_EQ(run.text(22, 4, 77), "Owner = Ann" + std::string(65, ' ') + "\u2502");
}

TEST(OptionsScreen, InterruptedScreenLeavesTheOldFile) {
  ProgramRun run;
  const std::string old = SettingsBytes("games/", "Ann", "Monochrome", "English algebraic");
  run.writeFile("mardovex.dat", old);
  // The keys end on the display item, with new values typed but the last item not yet accepted.
  EXPECT_EQ(run.run("UO"
                    "other<CR>Bob<CR><Up>"),
            3);
  EXPECT_EQ(run.text(23, 4, 24), "Display = EGA text mode ");
  EXPECT_EQ(run.readFile("mardovex.dat"), old);
}

// The cycle is Monochrome, EGA, CGA, EGA text mode, so four Ups come back to the start. The
// expected names are padded to 13 columns to prove that a longer name is wiped by a shorter one.
TEST(OptionsScreen, DisplayChoiceWraps) {
  struct Case {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"<Down>", "EGA          "},
      {"<Up>", "EGA text mode"},
      {"<Up><Up>", "CGA          "},
      {"<Up><Up><Up><Up>", "Monochrome   "},
      {"<Down><Up><Right>x", "Monochrome   "},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    run.run(std::string("<CR><CR>") + c.keys);
    EXPECT_EQ(run.text(23, 14, 13), c.shown) << c.keys;
  }
}

TEST(OptionsScreen, TranslationChoiceWrapsAndIsStored) {
  struct Case {
    const char* keys;
    const char* stored;
  } cases[] = {
      {"<Up>", "Computer algebraic"},
      {"<Up><Up><Up><Up>", "None"},
      {"<Down><Down><Down>", "International numeric"},
      {"<Down>", "Long algebraic"},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    run.run(std::string("<CR><CR><CR>") + c.keys + "<CR>");
    // The translation line starts at byte 18: 4 for "./" and its line end, 2 for the empty owner,
    // 12 for Monochrome. The three extra bytes show that the name ends there and the numbers
    // follow.
    EXPECT_EQ(run.readFile("mardovex.dat").substr(18, std::string(c.stored).size() + 3),
              std::string(c.stored) + "\r\n ")
        << c.keys;
  }
}

// The colour items stand only while an EGA screen is active before and after; without
// them the file is written at once.
TEST(OptionsScreen, ColourItemsOfferedByTheModePair) {
  struct Case {
    const char* oldMode;
    const char* displayKeys;
    bool offered;
  } cases[] = {
      {"EGA text mode", "", true},
      {"EGA text mode", "<Down>", false},  // to Monochrome
      {"Monochrome", "<Up>", false},       // to EGA text mode
  };
  for (const auto& c : cases) {
    ProgramRun run;
    const std::string old = SettingsBytes("./", "", c.oldMode, "English algebraic");
    run.writeFile("mardovex.dat", old);
    run.run(std::string("UO<CR><CR>") + c.displayKeys + "<CR><CR>");
    const bool labelShown = run.text(23, 41, 31) == "Changing light square colors = ";
    EXPECT_EQ(labelShown, c.offered) << c.oldMode << c.displayKeys << "\n" << run.screenText();
    // When colours are offered, the keys stop at the first colour item and the old file stays.
    // Otherwise the last Enter writes the changed display mode, so the bytes must differ.
    EXPECT_EQ(run.readFile("mardovex.dat") == old, c.offered) << c.oldMode << c.displayKeys;
    if (c.offered) {
      EXPECT_EQ(run.text(24, 43, 14), "\u2588 \u2588 \u2588 \u2588 \u2588 \u2588 \u2588 ");
    }
  }
}

TEST(OptionsScreen, ColourValuesWrapWithinTheirRanges) {
  ProgramRun run;
  // The first number is the background, which is asked last; the other six are stored in the order
  // they are asked. So the leading 5 becomes 3 through the final two Downs.
  run.writeFile("mardovex.dat",
                SettingsBytes("./", "", "EGA text mode", "None", {5, 63, 1, 63, 2, 3, 6}));
  // light squares 63 Up -> 1; dark squares Down from 1 -> 63; light pieces 63 Up -> 0;
  // dark pieces Enter alone keeps 2; labels Up, Down -> 3; score sheet Up -> 7;
  // background Down twice -> 3.
  run.run(
      "UO<CR><CR><CR><CR>"
      "<Up><CR>"
      "<Down><CR>"
      "<Up><CR>"
      "<CR>"
      "<Up><Down><CR>"
      "<Up><CR>"
      "<Down><Down>");
  EXPECT_EQ(run.text(23, 41, 35), "Changing background color    =  3  ");
  // The first run stopped before the last Enter and stored nothing, so the same keys start from
  // the same values and one more Enter saves them.
  run.run(
      "UO<CR><CR><CR><CR>"
      "<Up><CR>"
      "<Down><CR>"
      "<Up><CR>"
      "<CR>"
      "<Up><Down><CR>"
      "<Up><CR>"
      "<Down><Down><CR>");
  EXPECT_EQ(run.readFile("mardovex.dat"),
            SettingsBytes("./", "", "EGA text mode", "None", {3, 1, 63, 0, 2, 3, 7}));
}

}  // namespace
}  // namespace mdx::test
