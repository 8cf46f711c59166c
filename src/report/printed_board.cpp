/*
 * Draws the board as a framed diagram for paper or by redrawing the screen's own board. PrintBoard
 * picks the way; PrintDiagram builds the paper form line by line from FrameLine and RankLine, with
 * White at the bottom whatever boardTurned says. CompactCell serves the narrower board of the
 * postcard.
 */
#include "report/printed_board.h"

#include "base/text.h"
#include "display/printed_cell.h"

namespace mdx {

namespace {

constexpr int kDiagramColumn = 15;

// The frame lines: a left corner, seven cells of three fill characters and a crossing,
// one more cell and the right corner.
std::string FrameLine(char left, char fill, char cross, char right) {
  std::string line(1, left);
  for (int i = 0; i < 7; ++i) line += std::string(3, fill) + cross;
  return line + std::string(3, fill) + right;
}

std::string RankLine(const Board& board, int rank) {
  // With one printed character a cell, the line is 33 columns wide up to its right frame, as in
  // FrameLine: 2 + 8 + 7 x 3 + 2.
  std::string line = "\xBA ";
  for (int file = 1; file <= 8; ++file) {
    line += PrintedCell(board.at(rank, file));
    line += file < 8 ? " \xB3 " : " \xBA  ";
  }
  return line + numberText(rank);
}

void PrintDiagram(ReportWriter& out, const Board& board) {
  const auto diagramLine = [&](const std::string& text) {
    out.tab(kDiagramColumn);
    out.line(text);
  };
  diagramLine(FrameLine('\xC9', '\xCD', '\xD1', '\xBB') + "   ");
  for (int rank = 8; rank >= 1; --rank) {
    diagramLine(RankLine(board, rank));
    if (rank > 1) diagramLine(FrameLine('\xBA', '\xC4', '\xC5', '\xBA'));
  }
  diagramLine(FrameLine('\xC8', '\xCD', '\xCF', '\xBC'));
  out.line();
  diagramLine("  a   b   c   d   e   f   g   h     ");
}

}  // namespace

std::string CompactCell(SquareCode code) {
  const std::string letter = PieceLetter(code);
  if (letter.empty()) return "";
  if (letter == " ") return "*";
  if (!IsBlackPieceCode(code)) return letter;
  // The underline codes lengthen the string but not the printed cell, so its size is no measure of
  // width.
  return std::string(kUnderlineOn, sizeof kUnderlineOn) + letter +
         std::string(kUnderlineOff, sizeof kUnderlineOff);
}

void PrintBoard(ReportWriter& out, const ReportSource& source, int boardTurned) {
  if (!out.onScreen()) {
    PrintDiagram(out, source.game.board);
    return;
  }
  TextScreen& screen = out.pc().screen();
  // Saved before the redraw and set again after it, so the text that follows goes on at the same
  // place in the same colours.
  const int row = screen.row(), col = screen.col(), fg = screen.fg(), bg = screen.bg();
  RedrawBoard(out.pc(), source.settings, source.game.board, boardTurned);
  screen.locate(row, col);
  screen.color(fg, bg);
}

}  // namespace mdx
