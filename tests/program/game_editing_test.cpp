// Recording and stepping through a game from the Edit menu: moves, the result commands,
// goto, jump, insert, delete, the score panel's paging, the full move list and the starting
// board, judged by the screen and by the file File > Save writes afterwards.

#include <gtest/gtest.h>

#include "program/game_fixture.h"

namespace mdx::test {
namespace {

class GameEditing : public ::testing::Test {
 protected:
  void SetUp() override { run.writeDefaultSettings(); }

  // The lines of a saved game file.
  std::vector<std::string> Saved(const std::string& name) const {
    EXPECT_TRUE(run.exists(name)) << name << "\n" << run.screenText();
    return FileLines(run.readFile(name));
  }
  // The move entries of a saved file with no annotations (lines 14 on, move count many).
  static std::vector<std::string> Moves(const std::vector<std::string>& lines) {
    const int count = std::stoi(lines.at(10));
    return {lines.begin() + 13, lines.begin() + 13 + count};
  }

  ProgramRun run;
};

TEST_F(GameEditing, NewGameWithE4MarksBlacksEntry) {
  run.run(NewGameKeys() + "e4<CR>");
  EXPECT_EQ(run.text(3, 48, 5), "1) e4") << run.screenText();
  EXPECT_EQ(run.text(3, 65, 1), "?");
  EXPECT_EQ(run.text(3, 66, 13), std::string(13, ' '));
  EXPECT_EQ(run.text(10, 19, 1), "P") << "the pawn stands on e4";
  EXPECT_EQ(run.text(14, 19, 1), " ") << "e2 is empty";

  run.run(NewGameKeys() + "e4<CR>Q<CR>FS<CR>");
  const auto lines = Saved("Oppo9999.GAM");
  ASSERT_EQ(lines.size(), 13u + 2u + 64u);
  EXPECT_EQ(lines[10], " 2 ") << "move count";
  EXPECT_EQ(lines[12], " 2 ") << "ply";
  EXPECT_EQ(Moves(lines), (std::vector<std::string>{"e4", "Stop"}));
  EXPECT_EQ(lines[15 + 28], "1") << "the board line of e4";
  EXPECT_EQ(lines[15 + 12], "0") << "the board line of e2";
}

// The result commands set heading 7 from the owner's colour (heading 6), end the editor and
// leave the typed word in the entry.
TEST_F(GameEditing, ResultCommandsAgainstTheOwnersColour) {
  struct Case {
    const char* colourKey;  // at the heading editor's colour field
    const char* replies;
    const char* colour;
    const char* result;
  } cases[] = {
      {"<CR>", "resign", "White", "Loss"},
      {"b", "resign", "Black", "Win"},
      {"<CR>", "e4<CR>resign", "White", "Win"},
      {"b", "e4<CR>mate", "Black", "Loss"},
      {"w", "time", "White", "Loss"},
      {"b", "forfeit", "Black", "Win"},
      {"b", "1-0", "Black", "Loss"},
      {"b", "0-1", "Black", "Win"},
      {"<CR>", "1-0", "White", "Win"},
      {"<CR>", "e4<CR>0-1", "White", "Loss"},
      {"b", "draw", "Black", "Draw"},
  };
  for (const auto& c : cases) {
    const std::string keys = std::string("EN<CR><CR><CR>") + c.colourKey + "<CR><CR><CR><CR><CR>" +
                             c.replies + "<CR>FS<CR>";
    run.run(keys);
    const auto lines = Saved("Oppo9999.GAM");
    ASSERT_GT(lines.size(), 13u) << keys;
    EXPECT_EQ(lines[5], c.colour) << keys;
    EXPECT_EQ(lines[6], c.result) << keys;
    const std::string replies = c.replies;
    const std::string word = replies.substr(replies.rfind('>') + 1);
    EXPECT_EQ(Moves(lines).back(), word) << keys << ": the typed word stays in the entry";
    std::remove((run.dir() / "Oppo9999.GAM").c_str());
  }
}

TEST_F(GameEditing, GotoJumpAndMemorizeReplayToTheirMove) {
  GameFileText file;
  file.moves = RuyLopezGame(kRuyLopez.size());
  run.writeFile("RUY.GAM", file.bytes());
  auto boardAtPly = [&](int ply) {
    run.run("EG" + Repeat("<CR>", ply - 1), {"RUY.GAM"});
    return BoardOnScreen(run);
  };
  struct Case {
    const char* keys;  // after Edit > Game
    int ply;           // where the replay stops
    int row;           // the score row of its entry
    const char* shown;
  } cases[] = {
      {"G<CR>8<CR>", 15, 10, "  8) c3"},
      // Going back starts again from the first move on a fresh score panel.
      {"G<CR>8<CR>G<CR>5<CR>", 9, 7, "  5) O-O"},
      {"G<CR>50<CR>", 39, 16, " 20) Stop"},
      // Nothing memorized: an empty reply goes back to the start.
      {"G<CR>8<CR>G<CR><CR>", 1, 3, "  1) e4"},
      {"G<CR>5<CR>M<CR><CR>G<CR>8<CR>G<CR><CR>", 9, 7, "  5) O-O"},
      // A jump from ply 12 to move 3 draws the board once, its entry on the first row.
      {"<CR><CR><CR><CR><CR><CR><CR><CR><CR><CR><CR>J<CR>3<CR>", 5, 3, "  3) Bb5"},
  };
  for (const auto& c : cases) {
    run.run(std::string("EG") + c.keys, {"RUY.GAM"});
    const std::string panel = ScoreRow(run, c.row);
    EXPECT_EQ(panel.substr(0, std::string(c.shown).size()), c.shown) << c.keys << "\n"
                                                                     << run.screenText();
    EXPECT_EQ(ScoreRow(run, c.row + 1), std::string(33, ' ')) << c.keys;
    const std::string board = BoardOnScreen(run);
    EXPECT_EQ(board, boardAtPly(c.ply)) << c.keys;
  }
}

TEST_F(GameEditing, InsertAndDeleteShiftTheEntries) {
  GameFileText file;
  file.moves = RuyLopezGame(8);
  const std::vector<std::string> original = file.moves;
  struct Case {
    const char* keys;  // at ply 5, after Edit > Game and a goto to move 3
    std::vector<std::string> moves;
  } cases[] = {
      {"<Tab>", {"e4", "e5", "Nf3", "Nc6", "", "Bb5", "a6", "Ba4", "Nf6", "Stop"}},
      {"i<CR>", {"e4", "e5", "Nf3", "Nc6", "", "Bb5", "a6", "Ba4", "Nf6", "Stop"}},
      {"i<CR>d<CR>", original},
      {"D<CR>", {"e4", "e5", "Nf3", "Nc6", "a6", "Ba4", "Nf6", "Stop"}},
  };
  for (const auto& c : cases) {
    run.writeFile("RUY.GAM", LineFeedsOnly(file.bytes()));
    run.run(std::string("EGG<CR>3<CR>") + c.keys + "Q<CR>FS<CR>", {"RUY.GAM"});
    EXPECT_EQ(Moves(Saved("RUY.GAM")), c.moves) << c.keys << "\n" << run.screenText();
  }
}

TEST_F(GameEditing, DeleteOnANewGameKeepsOneEntry) {
  run.run(NewGameKeys() + "d<CR>d<CR>Q<CR>FS<CR>");
  const auto lines = Saved("Oppo9999.GAM");
  EXPECT_EQ(lines.at(10), " 1 ");
  EXPECT_EQ(Moves(lines), std::vector<std::string>{"Stop"});
}

// The panel holds fifteen moves; White's 16th move starts a fresh panel with moves 7 on.
TEST_F(GameEditing, ScorePanelPagesAfterBlacksFifteenthMove) {
  GameFileText file;
  file.moves = RuyLopezGame(kRuyLopez.size());
  run.writeFile("RUY.GAM", file.bytes());
  run.run("EG" + Repeat("<CR>", 29), {"RUY.GAM"});
  EXPECT_EQ(ScoreRow(run, 17).substr(0, 24), " 15) a4            c5   ") << run.screenText();
  EXPECT_EQ(ScoreRow(run, 3).substr(0, 10), "  1) e4   ");

  run.run("EG" + Repeat("<CR>", 30), {"RUY.GAM"});
  EXPECT_EQ(ScoreRow(run, 3).substr(0, 24), "  7) Bb3           d6   ") << run.screenText();
  EXPECT_EQ(ScoreRow(run, 11).substr(0, 24), " 15) a4            c5   ");
  EXPECT_EQ(ScoreRow(run, 12).substr(0, 8), " 16) d5 ");
  for (int row : {13, 17}) EXPECT_EQ(ScoreRow(run, row), std::string(33, ' ')) << row;
}

// A game of 199 knight moves: entry 200 takes "Stop" but no move.
TEST_F(GameEditing, AMoveAtTheLastEntryIsRefused) {
  const std::vector<std::string> cycle = {"Nf3", "Nf6", "Ng1", "Ng8"};
  GameFileText file;
  for (size_t i = 0; i < 199; ++i) file.moves.push_back(cycle[i % 4]);
  file.moves.push_back("");
  file.ply = 200;
  // After 199 = 49 x 4 + 3 half-moves White's knight is back on g1 and Black's on f6.
  file.board[62] = '0';
  file.board[45] = '9';
  run.writeFile("KNIGHTS.GAM", file.bytes());
  run.run("EANf6<CR>", {"KNIGHTS.GAM"});
  EXPECT_EQ(run.text(20, 1, 17), "Move list is full") << run.screenText();
  EXPECT_NE(run.soundLog().find("beep"), std::string::npos);

  run.run("EANf6<CR> Q<CR>FS<CR>", {"KNIGHTS.GAM"});
  const auto moves = Moves(Saved("KNIGHTS.GAM"));
  ASSERT_EQ(moves.size(), 200u);
  EXPECT_EQ(moves[198], "Ng1");
  EXPECT_EQ(moves[199], "Stop");
}

// Edit > Board asks whether the board becomes the starting position of a new game.
TEST_F(GameEditing, StartingBoardIsStoredOnlyOnYes) {
  run.run("EBq");  // the board editor first, left with q
  const std::string question = "Do you wish to store this as the starting board position (Y/<N>)?";
  EXPECT_EQ(run.row(25).substr(0, question.size()), question);

  GameFileText file;
  file.moves = RuyLopezGame(4);
  run.writeFile("RUY.GAM", file.bytes());
  run.run("EBqy", {"RUY.GAM"});
  const std::string header = "Edit Menu:./RUY";
  EXPECT_EQ(run.row(20).substr(0, header.size()), header) << "back at the Edit menu\n"
                                                          << run.screenText();
  EXPECT_EQ(run.row(25), std::string(80, ' '));

  run.run("EBqyQFS<CR>", {"RUY.GAM"});
  auto lines = Saved("RUY.GAM");
  EXPECT_EQ(lines.at(9), " 1 ") << "annotation count";
  EXPECT_EQ(lines.at(10), " 1 ") << "move count";
  EXPECT_EQ(lines.at(11), " 2 ") << "annotation pointer";
  EXPECT_EQ(lines.at(13), " 0  :Init  = " + kStartBoard);
  EXPECT_EQ(lines.at(14), "");

  run.writeFile("RUY.GAM", LineFeedsOnly(file.bytes()));
  run.run("EBqnQFS<CR>", {"RUY.GAM"});
  EXPECT_EQ(run.readFile("RUY.GAM"), file.bytes()) << "any other answer changes nothing";
}

}  // namespace
}  // namespace mdx::test
