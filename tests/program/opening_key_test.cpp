// The opening of the position on the board in the game editor (F2), from the data set the
// program is built with; the heading editor's offer of it for the Opening heading.

#include <gtest/gtest.h>

#include <cstdlib>

#include "program/game_fixture.h"

namespace mdx::test {
namespace {

class OpeningKey : public ::testing::Test {
 protected:
  void SetUp() override { run.writeDefaultSettings(); }

  // The move entries of the saved game (no annotations): lines 14 on, move count many.
  std::vector<std::string> SavedMoves() const {
    const auto lines = FileLines(run.readFile("Oppo9999.GAM"));
    const int count = std::stoi(lines.at(10));
    return {lines.begin() + 13, lines.begin() + 13 + count};
  }

  ProgramRun run;
};

// F2 names the position on the board, whatever the move order and wherever the editor
// stands in the game; any key brings the legend back, and the game is as it was.
TEST_F(OpeningKey, NamesThePositionOnTheBoardAndLeavesTheGameAlone) {
  struct Case {
    const char* replies;
    const char* shown;
  } cases[] = {
      {"e4<CR>e5<CR>Nf3<CR>Nc6<CR>Bb5<CR>Nf6<CR>", "C65 Ruy Lopez: Berlin Defense"},
      // A transposition: the Queen's Gambit Declined reached from the English.
      {"c4<CR>e6<CR>Nc3<CR>d5<CR>d4<CR>", "D31 Queen's Gambit Declined: Queen's Knight Variation"},
      // Back at move 2 the board holds 1.e4 e5, not the last move's position.
      {"e4<CR>e5<CR>Nf3<CR>Nc6<CR>Bb5<CR>Nf6<CR>G<CR>2<CR>", "C20 King's Pawn Game"},
      // Past the book the deepest named position of the moves so far names it.
      {"a3<CR>h6<CR>h3<CR>a6<CR>", "A00 Anderssen's Opening"},
      {"", "No opening name for this position"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.replies);
    run.run(NewGameKeys() + c.replies + "<F2>");
    EXPECT_EQ(run.row(20), c.shown + std::string(80 - std::string(c.shown).size(), ' '))
        << run.screenText();
    EXPECT_EQ(run.text(21, 1, 13), "Press any key");
  }

  run.run(NewGameKeys() + "e4<CR>e5<CR>Nf3<CR><F2>x");
  EXPECT_EQ(run.text(20, 1, 11), "Notation = ") << "the legend is back\n" << run.screenText();
  run.run(NewGameKeys() + "e4<CR>e5<CR>Nf3<CR><F2>x<F2><CR>Nc6<CR>Q<CR>FS<CR>");
  EXPECT_EQ(SavedMoves(), (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "Stop"}));
}

// Without the data set F2 says which files are missing where, and the editor goes on.
TEST_F(OpeningKey, AMissingDataSetIsSaidAndTheEditorGoesOn) {
  const auto nowhere = run.dir() / "nodata";
  ::setenv("MARDOVEX_DATA_DIR", nowhere.c_str(), 1);
  run.run(NewGameKeys() + "e4<CR><F2>");
  const std::string shown = run.row(20) + run.row(21);
  run.run(NewGameKeys() + "e4<CR><F2>xe5<CR>Q<CR>FS<CR>");
  ::unsetenv("MARDOVEX_DATA_DIR");
  EXPECT_EQ(shown.rfind("opening names: the data set (a.tsv", 0), 0u) << shown;
  EXPECT_NE(shown.find("nodata"), std::string::npos) << shown;
  EXPECT_EQ(SavedMoves(), (std::vector<std::string>{"e4", "e5", "Stop"}));
}

// The heading editor offers the opening of the game in memory for an Opening heading that
// names none; Enter takes it into the saved game.
TEST_F(OpeningKey, TheHeadingEditorOffersTheOpeningOfTheMoves) {
  run.run(NewGameKeys() + "e4<CR>e5<CR>Nf3<CR>Nc6<CR>Bb5<CR>Nf6<CR>Q<CR>EH" +
          "<CR><CR><CR><CR><CR><CR><CR><CR><CR>QFS<CR>");
  const auto lines = FileLines(run.readFile("Oppo9999.GAM"));
  ASSERT_GT(lines.size(), 5u) << run.screenText();
  EXPECT_EQ(lines[4], "Ruy Lopez: Berlin Defense");
}

}  // namespace
}  // namespace mdx::test
