#pragma once
// The board diagram of the reports: on the screen the board area itself, on the printer
// and in report files a framed diagram with Black's pieces underlined.

#include "report/report_source.h"
#include "report/report_writer.h"

namespace mdx {

// The game's board. On the screen it is redrawn in the orientation given, and the report's
// text goes on where the cursor stood, in the colours it had. On paper it is always White
// at the bottom, the a-file on the left; every line but the empty one starts at column 15.
void PrintBoard(ReportWriter& out, const ReportSource& source, int boardTurned);

// The compact cell of the postcard board: underline on, the letter and underline off for a
// Black piece; the letter alone for a White one; "*" for an empty square; nothing for an
// unknown code.
std::string CompactCell(SquareCode code);

}  // namespace mdx
