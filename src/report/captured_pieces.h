#pragma once
// The captured-pieces list: the pieces of each side no longer on the board.

#include <array>
#include <string>

#include "report/report_source.h"
#include "report/report_writer.h"

namespace mdx {

// For each side, the texts of pawns, rooks, knights, bishops and queen missing from the
// board, padded or cut to widths 8, 2, 2, 2 and 1. It counts what is missing, not what was
// taken: a promoted pawn is missing, and a second queen finds the queen already counted.
struct MissingPieces {
  std::array<std::string, 5> white;
  std::array<std::string, 5> black;
};
MissingPieces CountMissingPieces(const Board& board);

// "Captured pieces!!", then "White has captured " with Black's missing pieces and "Black
// has captured " with White's. On the screen the text window is cleared, the lines stand
// from row 20 and a pause follows.
void CapturedPieces(ReportWriter& out, const ReportSource& source);

}  // namespace mdx
