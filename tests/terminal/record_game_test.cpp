// A game recorded in a real terminal: moves typed and moves made by clicking squares, the
// game saved, the program quit and started again with the file on the command line, and
// the game stepped through with Enter. Also the terminal output one typed move costs.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/program_run.h"
#include "tmux_session.h"

namespace mdx::test {
namespace {

bool AtMainMenu(const TmuxSession& tmux) {
  return tmux.waitForText(20, 1, "MARDOVEX Version 6.00") && tmux.waitForText(24, 2, "«Quit»");
}

// The screen cell of a square's centre with White at the bottom ("e4" -> row 10, col 19).
struct Cell {
  int row, col;
};
Cell SquareCell(const std::string& square) {
  const int file = square[0] - 'a' + 1, rank = square[1] - '0';
  return {2 * (9 - rank), 4 * file - 1};
}

std::string PieceOn(const TmuxSession& tmux, const std::string& square) {
  const Cell cell = SquareCell(square);
  const std::vector<std::string> rows = tmux.screen();
  if (cell.row > static_cast<int>(rows.size())) return "";
  return Columns(rows[static_cast<size_t>(cell.row - 1)], cell.col, 1);
}

// Edit > New with Enter on the nine heading fields; the editor then waits for White's move.
// (The pane's rows come without their trailing blanks.)
[[nodiscard]] bool StartNewGame(const TmuxSession& tmux) {
  tmux.sendKey("e");
  if (!tmux.waitForText(20, 1, "Edit Menu:")) return false;
  tmux.sendKey("n");
  if (!tmux.waitForText(20, 1, "Tournament =")) return false;
  for (int i = 0; i < 9; ++i) tmux.sendKey("Enter");
  return tmux.waitForText(20, 1, "Notation = ") && tmux.waitForText(3, 48, "1) ?");
}

void Click(const TmuxSession& tmux, const std::string& square) {
  const Cell cell = SquareCell(square);
  tmux.click(cell.row, cell.col);
}

class RecordGame : public ::testing::Test {
 protected:
  void SetUp() override { run_.writeDefaultSettings(); }
  ProgramRun run_;
};

TEST_F(RecordGame, RecordSaveQuitReopenAndStepThrough) {
  {
    TmuxSession tmux(run_);
    ASSERT_TRUE(AtMainMenu(tmux));
    ASSERT_TRUE(StartNewGame(tmux));
    tmux.sendLiteral("e4");  // typed
    tmux.sendKey("Enter");
    ASSERT_TRUE(tmux.waitForText(3, 65, "?"));
    Click(tmux, "e7");  // a piece, then its target square
    Click(tmux, "e5");
    ASSERT_TRUE(tmux.waitForText(4, 48, "2) ?"));
    tmux.sendLiteral("N");  // typed piece letter, clicked square
    Click(tmux, "f3");
    ASSERT_TRUE(tmux.waitForText(4, 65, "?"));
    Click(tmux, "d6");  // an empty square: a pawn move there
    ASSERT_TRUE(tmux.waitForText(5, 48, "3) ?"));
    EXPECT_EQ(PieceOn(tmux, "f3"), "N");
    EXPECT_EQ(PieceOn(tmux, "g1"), " ");
    EXPECT_EQ(PieceOn(tmux, "d6"), "P");

    tmux.sendLiteral("q");
    tmux.sendKey("Enter");
    ASSERT_TRUE(AtMainMenu(tmux));
    tmux.sendKey("f");
    ASSERT_TRUE(tmux.waitForText(20, 1, "File Menu:"));
    tmux.sendKey("s");
    ASSERT_TRUE(tmux.waitForText(21, 1, "Filename = Oppo9999.GAM"));
    tmux.sendKey("Enter");
    ASSERT_TRUE(AtMainMenu(tmux));
    ASSERT_TRUE(tmux.waitForText(20, 38, "./Oppo9999"));
    tmux.sendKey("q");
    ASSERT_TRUE(tmux.waitForText(21, 26, " Exit MARDOVEX Version 6.00"));
    tmux.sendKey("Enter");
    EXPECT_NE(tmux.endReport().find("status=0\n"), std::string::npos);
  }
  ASSERT_TRUE(run_.exists("Oppo9999.GAM"));
  // The clicked moves are stored as the translation notation writes them.
  EXPECT_NE(run_.readFile("Oppo9999.GAM")
                .find("\r\n\r\n 0 \r\n 5 \r\n 1 \r\n 5 \r\ne4\r\ne5\r\nNf3\r\nd6\r\nStop\r\n"),
            std::string::npos)
      << run_.readFile("Oppo9999.GAM");

  TmuxSession tmux(run_, {"oppo9999.gam"});
  ASSERT_TRUE(AtMainMenu(tmux));
  ASSERT_TRUE(tmux.waitForText(20, 38, "./oppo9999"));  // as typed
  EXPECT_EQ(PieceOn(tmux, "d6"), "P") << "the board as it was saved";
  tmux.sendKey("e");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Edit Menu:"));
  tmux.sendKey("g");
  ASSERT_TRUE(tmux.waitForText(3, 48, "1) e4"));
  EXPECT_EQ(PieceOn(tmux, "e4"), " ") << "stepping starts from the first move";
  struct Step {
    int row, col;
    const char* marker;  // the entry marked after the Enter
    const char* square;  // and the square the move reached
  } steps[] = {
      {3, 65, "e5", "e4"}, {4, 51, "Nf3", "e5"}, {4, 65, "d6", "f3"}, {5, 51, "Stop", "d6"}};
  for (const Step& step : steps) {
    tmux.sendKey("Enter");
    ASSERT_TRUE(tmux.waitForText(step.row, step.col, step.marker)) << step.marker;
    EXPECT_NE(PieceOn(tmux, step.square), " ") << step.square;
  }
  tmux.sendKey("Enter");  // at "Stop" Enter ends the editor
  ASSERT_TRUE(AtMainMenu(tmux));
}

// F2 from the terminal reaches the editor as F2: the opening of the position is shown, and
// a key brings the legend back with the board as it was.
TEST_F(RecordGame, F2ShowsTheOpeningOfThePosition) {
  TmuxSession tmux(run_);
  ASSERT_TRUE(AtMainMenu(tmux));
  ASSERT_TRUE(StartNewGame(tmux));
  for (const char* move : {"e4", "e5"}) {
    tmux.sendLiteral(move);
    tmux.sendKey("Enter");
  }
  ASSERT_TRUE(tmux.waitForText(4, 48, "2) ?"));
  tmux.sendKey("F2");
  ASSERT_TRUE(tmux.waitForText(20, 1, "C20 King's Pawn Game"));
  tmux.sendKey("x");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Notation = "));
  EXPECT_TRUE(tmux.waitForText(4, 48, "2) ?"));
  EXPECT_EQ(PieceOn(tmux, "e5"), "P");
}

// The terminal output of one typed move and Enter in the game editor.
TEST_F(RecordGame, OneTypedMoveCostsFewTerminalBytes) {
  TmuxSession tmux(run_);
  ASSERT_TRUE(AtMainMenu(tmux));
  ASSERT_TRUE(StartNewGame(tmux));
  const size_t bytes = tmux.outputBytesOf(
      [&] {
        tmux.sendLiteral("e4");
        tmux.sendKey("Enter");
      },
      3, 65, "?", (run_.dir() / "output.log").string());
  std::printf("terminal output for one typed move with Enter in the game editor: %zu bytes\n",
              static_cast<size_t>(bytes));
  EXPECT_GT(bytes, 0u);
  EXPECT_LT(bytes, 1000u);
}

}  // namespace
}  // namespace mdx::test
