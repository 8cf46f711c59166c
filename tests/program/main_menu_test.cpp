// The main menu and its sub-menus, Quit and the farewell frame, the DOS Shell entry and
// the restart after the options screen.

#include <gtest/gtest.h>

#include "program/settings_fixture.h"
#include "support/program_run.h"

namespace mdx::test {
namespace {

class MainMenu : public ::testing::Test {
 protected:
  void SetUp() override { run.writeDefaultSettings(); }
  ProgramRun run;
};

TEST_F(MainMenu, QuitAnsweredNoReturnsToTheMenu) {
  for (const char* keys : {"Qn", "QN", "Q<Esc>", "Q<Tab><CR>"}) {
    EXPECT_EQ(run.run(keys), 3) << keys;
    EXPECT_EQ(run.row(20).substr(0, kHeader.size()), kHeader) << keys << "\n" << run.screenText();
    EXPECT_EQ(run.text(24, 2, 6), "\u00abQuit\u00bb") << keys;
  }
}

TEST_F(MainMenu, QuitAnsweredYesShowsTheFarewellFrameAndEnds) {
  for (const char* keys : {"Q<CR>", "Qy", "q<Tab><Tab><CR>"}) {
    EXPECT_EQ(run.run(keys), 0) << keys;
    EXPECT_EQ(
        run.row(10), "\u2554" +
                         [] {
                           std::string s;
                           for (int i = 0; i < 78; ++i) s += "\u2550";
                           return s;
                         }() +
                         "\u2557")
        << keys << "\n"
        << run.screenText();
    EXPECT_EQ(run.text(11, 1, 2), "\u2551 ");
    EXPECT_EQ(run.text(11, 3, 41), "Thank you for using MARDOVEX Version 6.00");
    EXPECT_EQ(run.text(11, 80, 1), "\u2551");
    EXPECT_EQ(run.text(12, 1, 1), "\u255a");
    for (int r : {1, 9, 13, 25}) EXPECT_EQ(run.row(r), std::string(80, ' ')) << r;
    EXPECT_EQ(run.attr(11, 3), 0x03);
  }
}

TEST_F(MainMenu, QuitAsksWithTheChime) {
  run.run("Q");
  EXPECT_EQ(run.text(21, 26, 27), " Exit MARDOVEX Version 6.00");
  EXPECT_EQ(run.soundLog(), "tone 283 1\ntone 227 1\ntone 485 1\ntone 334 1\ntone 168 1\n");
}

TEST_F(MainMenu, SubMenusShowTheirHeaderAndBar) {
  struct Case {
    const char* keys;
    const char* header;
    const char* bar;  // from column 2
  } cases[] = {
      {"F", "File Menu:./*",
       "\u00abQuit\u00bb     Open      Save      Dir.      Purge     Headings"},
      {"U", "Utility Menu:", "\u00abQuit\u00bb     Options   Board DB  ASCII Cvt"},
      {"E", "Edit Menu:./*",
       "\u00abQuit\u00bb     New       Heading   Game      Append    Board     Document"},
      // Escape opens the Edit menu; Escape in the File or Utility menu shows it again.
      {"<Esc>", "Edit Menu:./*", "\u00abQuit\u00bb     New"},
      {"F<Esc>", "File Menu:./*", "\u00abQuit\u00bb     Open"},
      {"U<Esc>", "Utility Menu:", "\u00abQuit\u00bb     Options"},
      // Heading and Board return to the Edit menu.
      {"EH<CR><CR><CR><CR><CR><CR><CR><CR><CR>", "Edit Menu:./*", "\u00abQuit\u00bb     New"},
      {"EBqn", "Edit Menu:./*", "\u00abQuit\u00bb     New"},
      // Dir., Purge and Headings return to the File menu (here from their picker).
      {"FD<Esc>", "File Menu:./*", "\u00abQuit\u00bb     Open"},
      {"FP<Esc>", "File Menu:./*", "\u00abQuit\u00bb     Open"},
      {"FH<Esc>", "File Menu:./*", "\u00abQuit\u00bb     Open"},
  };
  for (const auto& c : cases) {
    run.run(c.keys);
    const std::string header = c.header;
    const std::string bar = c.bar;
    EXPECT_EQ(run.row(20).substr(0, header.size()), header) << c.keys << "\n" << run.screenText();
    EXPECT_EQ(run.row(24).substr(1, bar.size()), bar) << c.keys;
  }
}

TEST_F(MainMenu, EntriesReturnToTheMainMenu) {
  for (const char* keys :
       {"FQ", "FO<Esc>", "FS<Esc>", "EQ", "EN<CR><CR><CR><CR><CR><CR><CR><CR><CR>Q<CR>", "EGQ<CR>",
        "EAQ<CR>", "ED<Esc>", "E<Esc>", "UQ", "PQ", "SQ"}) {
    run.run(keys);
    // The editor entries leave the game at move 1.
    EXPECT_EQ(run.row(20).substr(0, 23), kHeader.substr(0, 23)) << keys << "\n" << run.screenText();
  }
}

// A click on the board hands "G" (left part) or "A" (middle part) to the Edit menu, which
// then runs the command without showing its bar.
TEST_F(MainMenu, BoardClicksReachTheEditMenuWithoutItsBar) {
  for (const char* click : {"<Click 5,10>", "<Click 5,30>"}) {
    run.run(std::string(click) + "Q<CR>Q");  // the editor, then Quit
    EXPECT_EQ(run.text(21, 26, 27), " Exit MARDOVEX Version 6.00") << click << "\n"
                                                                   << run.screenText();
  }
  run.run("<Click 5,50>E");
  EXPECT_EQ(run.row(20).substr(0, 13), "Edit Menu:./*") << "a click right of the board is ignored";
}

TEST_F(MainMenu, DosShellReturnsToTheSameScreen) {
  run.run("");
  const std::string before = run.screenText();
  run.run("D");
  EXPECT_EQ(run.screenText(), before);
  run.run("<Right><Right><Right><Right><Right><Right><CR>");
  EXPECT_EQ(run.screenText(), before);
}

TEST_F(MainMenu, OptionsRestartDiscardsTheGame) {
  run.writeFile("mardovex.dat", SettingsBytes("./", "", "Monochrome", "None"));
  run.run("<CR>", {"games/test.pgn"});  // the missing file is reported first
  EXPECT_EQ(run.text(20, 1, 47), kHeader + "games/test") << run.screenText();
  EXPECT_EQ(run.run("<CR>UO<CR><CR><CR><CR>", {"games/test.pgn"}), 3);
  // The options screen offered the game's directory, so the settings now name it; the
  // game itself is gone.
  EXPECT_EQ(run.row(20).substr(0, kHeader.size() + 8), kHeader + "games/* ") << run.screenText();
}

TEST_F(MainMenu, GameArgumentWithoutDirectoryUsesTheWorkingDirectory) {
  run.run("<CR>", {"  kasp.gam"});  // the missing file is reported first
  const std::string expected = "./kasp";
  EXPECT_EQ(run.text(20, 38, static_cast<int>(expected.size())), expected) << run.screenText();
}

TEST_F(MainMenu, MainScreenColoursInMonochrome) {
  run.run("");
  struct Case {
    int row, col, attr;
  } cases[] = {
      {1, 1, 0x43},   // frame: board colours 3 on 4
      {16, 3, 0x4f},  // White's rook: 15 on 4
      {2, 3, 0x40},   // Black's rook: 0 on 4
      {2, 35, 0x43},  // rank number
      {2, 45, 0x0e},  // score frame 14 on 0
      {20, 1, 0x17},  // message area 7 on 1
  };
  for (const auto& c : cases) EXPECT_EQ(run.attr(c.row, c.col), c.attr) << c.row << "," << c.col;
}

}  // namespace
}  // namespace mdx::test
