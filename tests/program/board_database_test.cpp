// Edit > Board and Utility > Board DB as a user meets them: a position set up by hand
// stored as a game's starting position, saved, found again by Find in a directory of
// games and loaded; and the loads that must read the file found, or nothing.

#include <gtest/gtest.h>

#include "program/game_fixture.h"

namespace mdx::test {
namespace {

// The start position's squares a1..h8 with only the kings on e1 and e8.
const std::string kTwoKings = std::string(4, '0') + "6" + std::string(55, '0') + "<" + "000";

// The board on the screen as BoardOnScreen shows it, for a board string (White's pieces
// and empty squares 15 on 4, Black's 0 on 4).
std::string ShownBoard(const std::string& squares) {
  static const std::string kLetters = " PRNBQKPRNBQK";
  std::string shown;
  for (char code : squares) {
    const int value = code - '0';
    shown += kLetters.substr(static_cast<size_t>(value), 1) + (value > 6 ? "40 " : "4f ");
  }
  return shown;
}

// The main menu header for a game at a move, followed by blanks to the row's end.
std::string HeaderOf(int move, const std::string& location) {
  const std::string header =
      "MARDOVEX Version 6.00  \u00ab Move # " + std::to_string(move) + " \u00bb  " + location;
  return header + std::string(80 - 37 - location.size(), ' ');
}

// Sets up the two kings in the board editor (from Edit > Board or the query's Edit board).
const std::string kSetUpTwoKings = "CKe1<CR>SKe8<CR>q";

class BoardDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    run.writeDefaultSettings();
    std::filesystem::create_directory(run.dir() / "games");
  }
  std::vector<std::string> Lines(const std::string& name) const {
    EXPECT_TRUE(run.exists(name)) << name << "\n" << run.screenText();
    return FileLines(run.readFile(name));
  }

  ProgramRun run;
};

// Edit > Board, the answer y and File > Save: annotation 1 is the InitAnnotation of the two
// kings, with one annotation and one move entry; Edit > Game then starts from it.
TEST_F(BoardDatabase, AStoredStartingBoardIsSavedAndReplayed) {
  const std::string store = "EB" + kSetUpTwoKings + "yQ" + "FSKINGS<CR>";
  run.run(store + "EG");
  const auto lines = Lines("KINGS---.GAM");
  ASSERT_GE(lines.size(), 15u);
  EXPECT_EQ(
      std::vector<std::string>(lines.begin() + 9, lines.begin() + 15),
      (std::vector<std::string>{" 1 ", " 1 ", " 2 ", " 1 ", " 0  :Init  = " + kTwoKings, ""}));
  EXPECT_EQ(lines[13].size(), 77u);
  EXPECT_EQ(BoardOnScreen(run), ShownBoard(kTwoKings)) << run.screenText();
  EXPECT_EQ(ScoreRow(run, 3).substr(0, 4), "  1)") << "the editor waits for White's first move";
}

// The whole way: the position set up by hand becomes the starting position of a game
// saved among others, a new game is begun, and the query's Find, on the same position set
// up again, finds that game only, and Load reads it.
TEST_F(BoardDatabase, AHandSetPositionIsFoundAgainAndLoaded) {
  GameFileText start;
  start.annotations = {" 1  :Board = " + kStartBoard};
  start.moves = {"Stop"};
  run.writeFile("games/AAAA----.GAM", start.bytes());
  GameFileText longer;
  longer.annotations = {" 0  :Init  = " + kTwoKings + "0"};
  longer.moves = {"Stop"};
  run.writeFile("games/BBBB----.GAM", longer.bytes());

  const std::string store = "EB" + kSetUpTwoKings + "yQ" + "FSgames/KINGS<CR>";
  const std::string fresh = NewGameKeys() + "Q<CR>";
  run.run(store + fresh + "UBE" + kSetUpTwoKings + "FS<CR>");
  EXPECT_EQ(run.row(20).substr(0, 18), "games/KINGS---.GAM") << run.screenText();
  std::filesystem::remove(run.dir() / "games/KINGS---.GAM");  // saved afresh below
  // The new game has its headings: Load asks before it is dropped.
  run.run(store + fresh + "UBE" + kSetUpTwoKings + "FS<CR>LY");
  EXPECT_EQ(run.row(20), HeaderOf(1, "games/KINGS---")) << run.screenText();
  EXPECT_EQ(BoardOnScreen(run), ShownBoard(kTwoKings));
}

// Load reads the file the search found, by its own name, whatever the pattern was ("*.*"
// among them), and names the game after it.
TEST_F(BoardDatabase, LoadReadsTheFileFound) {
  GameFileText game;
  game.annotations = {" 0  :Init  = " + kTwoKings, " 1  :Two kings"};
  game.moves = {"Stop"};
  game.board = kTwoKings;
  run.writeFile("games/Smith---.gam", game.bytes());
  for (const std::string pattern : {"<CR>", "*.*<CR>", "smith<CR>", "<F1>"}) {
    SCOPED_TRACE(pattern);
    run.run("UBBgames/" + pattern + "L");
    EXPECT_EQ(run.row(20), HeaderOf(1, "games/Smith---")) << run.screenText();
    EXPECT_EQ(BoardOnScreen(run), ShownBoard(kTwoKings));
  }
}

// A game file the search could read but Load cannot: the error is reported, and the game
// in memory keeps its directory and name, so a later save does not go there.
TEST_F(BoardDatabase, AFailedLoadKeepsTheGameAndItsName) {
  GameFileText game;
  game.annotations = {" 0  :Init  = " + kTwoKings};
  game.moves = {"Stop"};
  const std::string bytes = game.bytes();
  run.writeFile("games/TORN.GAM", bytes.substr(0, bytes.find(kTwoKings) + 90));
  run.run("UBBgames/<CR>L");
  EXPECT_EQ(run.row(20).substr(0, 50), "Input past end of file.  Press any key to continue")
      << run.screenText();
  run.run("UBBgames/<CR>L<CR>");
  EXPECT_EQ(run.row(20), HeaderOf(0, "./*")) << run.screenText();
  EXPECT_EQ(BoardOnScreen(run), ShownBoard(kStartBoard));
}

// A file Browse cannot read (one past the size of any game file, one cut short) is
// reported with its name.
TEST_F(BoardDatabase, AFileBrowseCannotReadIsNamed) {
  run.writeFile("games/BIG.GAM", std::string((size_t{8} << 20) + 1, 'x'));
  run.run("UBBgames/<CR>");
  EXPECT_EQ(run.row(20).substr(0, 41), "Out of memory!  Press any key to continue")
      << run.screenText();
  EXPECT_EQ(run.text(21, 1, 14), "games/BIG.GAM ");
  std::filesystem::remove(run.dir() / "games/BIG.GAM");
  run.writeFile("games/CUT.GAM", "Club\r\n");
  run.run("UBBgames/<CR>");
  EXPECT_EQ(run.text(21, 1, 14), "games/CUT.GAM ") << run.screenText();
}

}  // namespace
}  // namespace mdx::test
