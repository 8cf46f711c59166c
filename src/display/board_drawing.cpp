/*
 * Draws the board area in text characters or, in the graphics modes, through the graphics board.
 * In the text modes a square goes from rank and file through TextSquareCell to a screen cell, then
 * gets its colours and the letter from PieceLetter. Labels and cells are mirrored separately by
 * the same boardTurned test, so a change to one needs the other. Drawing a text square changes the
 * active window, which RedrawBoard settles once at its end.
 */
#include "display/board_drawing.h"

#include <array>

#include "base/text.h"
#include "display/display_failure.h"
#include "display/display_mode.h"
#include "display/graphics_board.h"
#include "display/printed_cell.h"
#include "display/score_frame.h"
#include "display/screen_colours.h"
#include "display/screen_layout.h"

namespace mdx {

namespace {

// The text frame: four kinds of line, each 34 characters ending in a blank.
std::string FrameLine(char left, char fill, char cross, char right) {
  std::string line(1, left);
  for (int i = 0; i < 7; ++i) line += std::string(3, fill) + cross;
  line += std::string(3, fill) + right + ' ';
  return line;
}

// Odd rows carry the lines and even rows the inside of the squares, so 17 rows hold eight ranks
// with their borders. TextSquareCell counts on this layout.
void DrawTextFrame(Pc& pc, DisplayMode mode) {
  SelectBoardWindow(Ui{.pc = pc, .displayMode = mode});
  const std::string top = FrameLine('\xC9', '\xCD', '\xD1', '\xBB');
  const std::string squares = FrameLine('\xBA', ' ', '\xB3', '\xBA');
  const std::string between = FrameLine('\xBA', '\xC4', '\xC5', '\xBA');
  const std::string bottom = FrameLine('\xC8', '\xCD', '\xCF', '\xBC');
  TextScreen& screen = pc.screen();
  for (int row = 1; row <= 17; ++row) {
    screen.locate(row, 1);
    if (row == 1) {
      screen.print(top);
    } else if (row == 17) {
      screen.print(bottom);
    } else {
      screen.print(row % 2 == 0 ? squares : between);
    }
  }
}

void DrawTextSquare(Pc& pc, DisplayMode mode, int rank, int file, SquareCode code,
                    int boardTurned) {
  const SquareCell cell = TextSquareCell(rank, file, boardTurned);
  pc.screen().locate(cell.row, cell.col);
  // The colour follows the piece, not the square: an empty square, whose code is not above 6,
  // takes the same role as a white piece.
  ApplyColours(pc, ColoursOf(mode, IsBlackPieceCode(code) ? ColourRole::BlackPieceSquare
                                                          : ColourRole::WhiteSquare));
  pc.screen().print(PieceLetter(code));
  SelectScoreWindow(Ui{.pc = pc, .displayMode = mode});
}

}  // namespace

std::string PieceLetter(SquareCode code) {
  static constexpr std::array<char, 13> kLetters = {' ', 'P', 'R', 'N', 'B', 'Q', 'K',
                                                    'P', 'R', 'N', 'B', 'Q', 'K'};
  // Codes 1 to 6 and 7 to 12 give the same six letters, so 3 and 9 are both N and only the colours
  // tell the sides apart.
  const int value = CodeValue(code);
  if (value < 0 || value >= static_cast<int>(kLetters.size())) return "";
  return std::string(1, kLetters[static_cast<size_t>(value)]);
}

SquareCell TextSquareCell(int rank, int file, int boardTurned) {
  // Unturned, a1 lands on row 16, column 3 and h8 on row 2, column 31. Turned, a1 becomes display
  // rank 8 and file 8 and takes the cell h8 had.
  const int displayRank = boardTurned == 0 ? rank : 9 - rank;
  const int displayFile = boardTurned == 0 ? file : 9 - file;
  return {18 - 2 * displayRank, 4 * displayFile - 1};
}

void DrawBoardLabels(Pc& pc, int boardTurned) {
  TextScreen& screen = pc.screen();
  for (int i = 1; i <= 8; ++i) {
    screen.locate(2 * i, 35);
    // Row 2 is the top rank on the screen: 9 - 1 = 8 unturned, 1 when turned.
    screen.print(numberText(boardTurned == 0 ? 9 - i : i));
  }
  screen.locate(18, 1);
  screen.print(boardTurned == 0 ? "  a   b   c   d   e   f   g   h     "
                                : "  h   g   f   e   d   c   b   a     ");
  screen.locate(kBoardBottom, 1);
  screen.print(repeat('\xDC', TextScreen::kCols));
}

void DrawEmptyBoard(Pc& pc, const Settings& settings) {
  InDisplayArea([&] {
    if (IsGraphicsMode(settings.displayMode)) {
      DrawGraphicsBoard(pc, settings);
    } else {
      DrawTextFrame(pc, settings.displayMode);
    }
    DrawScoreFrame(Ui{.pc = pc, .displayMode = settings.displayMode});
    ClearMessageArea(Ui{.pc = pc, .displayMode = settings.displayMode});
  });
}

void DrawSquare(Pc& pc, const Settings& settings, int rank, int file, SquareCode code, int channel,
                int boardTurned) {
  InDisplayArea([&] {
    // The channel is tested before the mode, so a printed cell depends on the code alone, not on
    // the display mode or the orientation.
    if (channel == kChannelFile || channel == kChannelPrinter) {
      pc.channels().write(channel, PrintedCell(code));
    } else if (IsGraphicsMode(settings.displayMode)) {
      DrawGraphicsSquare(pc, settings, rank, file, code, boardTurned);
    } else {
      DrawTextSquare(pc, settings.displayMode, rank, file, code, boardTurned);
    }
  });
}

void RedrawBoard(Pc& pc, const Settings& settings, const Board& board, int boardTurned) {
  pc.screen().setWindow(kBoardTop, kBoardBottom);
  for (int i = 1; i <= 64; ++i) {
    DrawSquare(pc, settings, RankOf(i), FileOf(i), board[i], kChannelScreen, boardTurned);
  }
  // In the text modes each square leaves the score window selected, so this has to come after the
  // loop.
  pc.screen().setWindow(kMessageTop, kMessageBottom);
}

}  // namespace mdx
