// A position set up in a real terminal by typing and by clicking, stored as the starting
// position and replayed by Edit > Game; and the terminal output one placed piece costs.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "tmux_session.h"

namespace mdx::test {
namespace {

struct Cell {
  int row, col;
};
// The screen cell of a square's centre with White at the bottom ("e4" -> row 10, col 19).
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

// The letters of the whole board, a1 to h8.
std::string Pieces(const TmuxSession& tmux) {
  std::string letters;
  for (char rank = '1'; rank <= '8'; ++rank)
    for (char file = 'a'; file <= 'h'; ++file) {
      const std::string piece = PieceOn(tmux, std::string{file, rank});
      letters += piece.empty() ? " " : piece;
    }
  return letters;
}

// The board with the given letters on squares and the rest empty.
std::string PiecesOf(const std::vector<std::pair<std::string, char>>& placed) {
  std::string letters(64, ' ');
  for (const auto& [square, letter] : placed)
    letters[static_cast<size_t>((square[1] - '1') * 8 + (square[0] - 'a'))] = letter;
  return letters;
}

[[nodiscard]] bool OpenBoardEditor(const TmuxSession& tmux) {
  if (!tmux.waitForText(24, 2, "«Quit»")) return false;
  tmux.sendKey("e");
  if (!tmux.waitForText(20, 1, "Edit Menu:")) return false;
  tmux.sendKey("b");
  return tmux.waitForText(20, 1, "Board editor: Current color is White") &&
         tmux.waitForText(25, 1, "Command =");
}

TEST(BoardEditorTerminal, SetUpByTypingAndClickingThenReplayed) {
  ProgramRun run;
  run.writeDefaultSettings();
  TmuxSession tmux(run);
  ASSERT_TRUE(OpenBoardEditor(tmux));
  tmux.sendLiteral("C");
  ASSERT_TRUE(
      tmux.waitFor("an empty board", [&](const auto&) { return Pieces(tmux) == PiecesOf({}); }));
  tmux.sendLiteral("Ke1");  // typed
  tmux.sendKey("Enter");
  ASSERT_TRUE(tmux.waitFor("K on e1", [&](const auto&) { return PieceOn(tmux, "e1") == "K"; }));
  tmux.sendLiteral("s");
  ASSERT_TRUE(tmux.waitForText(20, 32, "Black"));
  tmux.click(23, 61);  // the K of "(K)ing", then the square
  const Cell e8 = SquareCell("e8");
  tmux.click(e8.row, e8.col);
  ASSERT_TRUE(tmux.waitFor("K on e8", [&](const auto&) { return PieceOn(tmux, "e8") == "K"; }));
  const Cell d7 = SquareCell("d7");
  tmux.click(d7.row, d7.col);  // a click alone is a pawn
  ASSERT_TRUE(tmux.waitFor("P on d7", [&](const auto&) { return PieceOn(tmux, "d7") == "P"; }));
  tmux.click(21, 4);  // the q of "(q)uit"
  ASSERT_TRUE(tmux.waitForText(25, 1, "Do you wish to store this as the starting board position"));
  tmux.sendKey("y");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Edit Menu:"));

  tmux.sendKey("g");
  ASSERT_TRUE(tmux.waitForText(3, 48, "1) ?"));
  EXPECT_EQ(Pieces(tmux), PiecesOf({{"e1", 'K'}, {"e8", 'K'}, {"d7", 'P'}})) << tmux.screenText();
}

// The terminal output of placing a piece: K, e4 and Enter in the board editor. Each key is
// a frame of its own that sends the cells it changed and no colour reset; the limit catches
// anything drawn beyond them.
TEST(BoardEditorTerminal, PlacingAPieceCostsFewTerminalBytes) {
  ProgramRun run;
  run.writeDefaultSettings();
  TmuxSession tmux(run);
  ASSERT_TRUE(OpenBoardEditor(tmux));
  const Cell e4 = SquareCell("e4");
  const size_t bytes = tmux.outputBytesOf(
      [&] {
        tmux.sendLiteral("K");
        tmux.sendLiteral("e4");
        tmux.sendKey("Enter");
      },
      e4.row, e4.col, "K", (run.dir() / "output.log").string());
  std::printf("terminal output for placing a piece (K, e4, Enter) in the board editor: %zu bytes\n",
              bytes);
  EXPECT_GT(bytes, 0u);
  EXPECT_LE(bytes, 100u);
}

}  // namespace
}  // namespace mdx::test
