// The game editor's F3: the tree of the position on the board over the games of the game
// directory, with a move played by choosing its line.

#include <gtest/gtest.h>

#include "program/game_fixture.h"

namespace mdx::test {
namespace {

class PositionTree : public ::testing::Test {
 protected:
  void SetUp() override {
    run.writeDefaultSettings();
    // From the position after 1. e4 e5: 2. Nf3 twice (the owner, White, won one and
    // drew one), 2. Bc4 once (a loss).
    writeGame("A.GAM", {"e4", "e5", "Nf3", "Nc6", "Stop"}, "Win");
    writeGame("B.GAM", {"e4", "e5", "Nf3", "Nf6", "Stop"}, "Draw");
    writeGame("C.GAM", {"e4", "e5", "Bc4", "Stop"}, "Loss");
    writeGame("D.GAM", {"d4", "d5", "Stop"}, "Win");
  }
  void writeGame(const std::string& name, std::vector<std::string> moves,
                 const std::string& result) {
    GameFileText game;
    game.moves = std::move(moves);
    std::string bytes = game.bytes();
    bytes.replace(bytes.find("White\r\n?\r\n"), 10, "White\r\n" + result + "\r\n");
    run.writeFile(name, bytes);
  }

  ProgramRun run;
};

TEST_F(PositionTree, ShowsTheMovesPlayedFromThePositionWithTheirScores) {
  run.run(NewGameKeys() + "e4<CR>e5<CR><F3>");
  const std::string screen = run.screenText();
  EXPECT_NE(run.text(20, 1, 80).find("3 games"), std::string::npos) << screen;
  EXPECT_EQ(run.text(21, 1, 40), " 1  Nf3            2 games   75.0%   +1 ") << screen;
  EXPECT_EQ(run.text(22, 1, 40), " 2  Bc4            1 game     0.0%   +0 ") << screen;
  EXPECT_EQ(run.text(23, 1, 80), std::string(80, ' '));
}

// A digit plays its line's move through the rules, as if it had been typed; Escape leaves
// the game as it was and the legend comes back.
TEST_F(PositionTree, ADigitPlaysTheMoveAndEscapeChangesNothing) {
  run.run(NewGameKeys() + "e4<CR>e5<CR><F3>2Q<CR>FS<CR>");
  std::vector<std::string> lines = FileLines(run.readFile("Oppo9999.GAM"));
  ASSERT_GT(lines.size(), 16u) << run.screenText();
  EXPECT_EQ(lines[13], "e4");
  EXPECT_EQ(lines[14], "e5");
  EXPECT_EQ(lines[15], "Bc4") << "the move of line 2, played as a typed one is";
  EXPECT_EQ(lines[16], "Stop");

  run.run(NewGameKeys() + "e4<CR>");
  const std::string legend = run.text(22, 1, 80), board = BoardOnScreen(run);
  run.run(NewGameKeys() + "e4<CR><F3><Esc>");
  EXPECT_EQ(run.text(22, 1, 80), legend) << run.screenText();
  EXPECT_EQ(BoardOnScreen(run), board);
}

}  // namespace
}  // namespace mdx::test
