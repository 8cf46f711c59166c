#pragma once
// The board area of the main screen: rank and file labels, the empty board, one square and
// the whole board, in every display mode (the text modes here, the graphics modes through
// the graphics board).

#include <string>
#include <string_view>

#include "game/session.h"
#include "rules/board.h"
#include "ui/pc/pc.h"

namespace mdx {

// A square can be drawn on the screen, the printer or a file channel (ui/pc/channels.h).

// The screen cell of a square's centre in the text board, {row, column}.
struct SquareCell {
  int row = 0;
  int col = 0;
};
SquareCell TextSquareCell(int rank, int file, int boardTurned);

// Rank numbers at rows 2-16, columns 35-37, file letters on row 18 and the separator on
// row 19, in the colours in force (callers select the board window first).
void DrawBoardLabels(Pc& pc, int boardTurned);

// The empty board (the text frame, or the graphics board), the score frame and a cleared
// message area. A failure leaves as a DisplayFailure.
void DrawEmptyBoard(Pc& pc, const Settings& settings);

// Draws one square with its content: on the printer or a report file (channel 3 or 1) its
// printed cell, on the screen the square in the display mode. After a text square the
// score window and colours are active. A code outside the thirteen known ones prints
// nothing. A failure leaves as a DisplayFailure.
void DrawSquare(Pc& pc, const Settings& settings, int rank, int file, SquareCode code, int channel,
                int boardTurned);

// Draws all 64 squares on the screen; the message window is active afterwards.
void RedrawBoard(Pc& pc, const Settings& settings, const Board& board, int boardTurned);

// The letter a square code shows ("" for a code outside the thirteen known ones, " " for
// an empty square).
std::string PieceLetter(SquareCode code);
// Whether the code is one of Black's pieces (a code above "6").
inline bool IsBlackPieceCode(SquareCode code) { return CodeValue(code) > 6; }

}  // namespace mdx
