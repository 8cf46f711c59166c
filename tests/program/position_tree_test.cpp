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

// A digit or a click on its line plays a move through the rules, as if it had been typed; Escape
// leaves the game as it was and the legend comes back.
TEST_F(PositionTree, ADigitPlaysTheMoveAndEscapeChangesNothing) {
  for (const char* choice : {"2", "<Click 22,5>"}) {
    run.run(NewGameKeys() + "e4<CR>e5<CR><F3>" + choice + "Q<CR>FS<CR>");
    std::vector<std::string> lines = FileLines(run.readFile("Oppo9999.GAM"));
    ASSERT_GT(lines.size(), 16u) << choice << "\n" << run.screenText();
    EXPECT_EQ(lines[13], "e4");
    EXPECT_EQ(lines[14], "e5");
    EXPECT_EQ(lines[15], "Bc4") << choice << ": the move of line 2, played as a typed one is";
    EXPECT_EQ(lines[16], "Stop");
  }

  run.run(NewGameKeys() + "e4<CR>");
  const std::string legend = run.text(22, 1, 80), board = BoardOnScreen(run);
  run.run(NewGameKeys() + "e4<CR><F3><Esc>");
  EXPECT_EQ(run.text(22, 1, 80), legend) << run.screenText();
  EXPECT_EQ(BoardOnScreen(run), board);
}

// Five lines a page: PageDown shows the sixth move as line 1, and its digit plays it.
TEST_F(PositionTree, PageDownShowsTheNextMovesAndTheirDigitsPlayThem) {
  for (const char* first : {"a3", "b3", "c3", "h3"})
    writeGame(first + std::string(".GAM"), {first, "Stop"}, "Win");
  run.run(NewGameKeys() + "<F3><PageDown>");
  EXPECT_EQ(run.text(21, 1, 8), " 1  h3  ") << run.screenText();
  EXPECT_EQ(run.text(22, 1, 80), std::string(80, ' '));
  run.run(NewGameKeys() + "<F3><PageDown><PageUp>");
  EXPECT_EQ(run.text(21, 1, 8), " 1  e4  ") << run.screenText();
  EXPECT_EQ(run.text(25, 1, 8), " 5  d4  ");

  run.run(NewGameKeys() + "<F3><PageDown>1Q<CR>FS<CR>");
  const std::vector<std::string> lines = FileLines(run.readFile("Oppo9999.GAM"));
  ASSERT_GT(lines.size(), 14u) << run.screenText();
  EXPECT_EQ(lines[13], "h3");
}

TEST_F(PositionTree, APromotionIsPlayedAsItsLineSays) {
  const std::vector<std::string> toPromotion = {"a4",   "b5",  "axb5", "a6",
                                                "bxa6", "Bb7", "axb7", "Nc6"};
  std::vector<std::string> moves = toPromotion;
  moves.insert(moves.end(), {"bxa8=N", "Stop"});
  writeGame("P.GAM", moves, "Win");
  std::string keys = NewGameKeys();
  for (const std::string& move : toPromotion) keys += move + "<CR>";
  run.run(keys + "<F3>1Q<CR>FS<CR>");
  const std::vector<std::string> lines = FileLines(run.readFile("Oppo9999.GAM"));
  ASSERT_GT(lines.size(), 22u) << run.screenText();
  EXPECT_NE(lines[21].find("(N)"), std::string::npos) << lines[21];
  EXPECT_EQ(lines[22], "Stop");
}

// The same board with the castling rights lost is another position: the tree takes the
// rights from the moves played, not from where the pieces stand.
TEST_F(PositionTree, CastlingRightsTellBoardsThatLookAlikeApart) {
  writeGame("K.GAM", {"e4", "e5", "Ke2", "Ke7", "Ke1", "Ke8", "Qh5", "Stop"}, "Win");
  run.run(NewGameKeys() + "e4<CR>e5<CR><F3>");
  EXPECT_EQ(run.text(21, 1, 24), " 1  Nf3            2 gam") << run.screenText();
  EXPECT_EQ(run.text(22, 1, 8), " 2  Bc4 ");
  EXPECT_EQ(run.text(23, 1, 8), " 3  Ke2 ");
  EXPECT_EQ(run.text(24, 1, 8), "        ") << "Qh5 came from a board without castling";
  run.run(NewGameKeys() + "e4<CR>e5<CR>Ke2<CR>Ke7<CR>Ke1<CR>Ke8<CR><F3>");
  EXPECT_EQ(run.text(21, 1, 24), " 1  Qh5            1 gam") << run.screenText();
  EXPECT_EQ(run.text(22, 1, 8), "        ");
}

// The index is kept for the run: a game saved in it counts at the next look.
TEST_F(PositionTree, AGameSavedDuringTheRunCountsAtTheNextLook) {
  run.run(NewGameKeys() + "e4<CR>e5<CR>Bc4<CR><F3><Esc>Q<CR>FS<CR>" + NewGameKeys() +
          "e4<CR>e5<CR><F3>");
  EXPECT_EQ(run.text(21, 1, 24), " 1  Bc4            2 gam") << run.screenText();
}

// Board DB's Find over every position: each game and ply where the board in memory stands,
// in the directory order; Load opens the game found standing at that ply.
TEST_F(PositionTree, FindEveryPositionListsTheGamesAndLoadsAtThePly) {
  const std::string find = NewGameKeys() + "e4<CR>e5<CR>Q<CR>UBFE<CR>";
  run.run(find);
  EXPECT_EQ(run.text(20, 1, 30), "./A.GAM, after half-move 2    ") << run.screenText();
  run.run(find + "N");
  EXPECT_EQ(run.text(20, 1, 30), "./B.GAM, after half-move 2    ") << run.screenText();

  // The game typed is dropped at the question; B.GAM then stands after 1. e4 e5, and
  // Edit > Append goes on at its third entry.
  run.run(find + "NLY");
  EXPECT_EQ(run.text(10, 19, 1), "P") << "e4\n" << run.screenText();
  EXPECT_EQ(run.text(8, 19, 1), "P") << "e5";
  EXPECT_EQ(run.text(16, 27, 1), "N") << "g1: Nf3 not yet played";
  EXPECT_NE(run.text(20, 1, 80).find("Move # 2"), std::string::npos);
}

}  // namespace
}  // namespace mdx::test
