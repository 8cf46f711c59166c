#pragma once
// The correspondence postcard: eight moves around the current one beside a small board,
// with fields for the postal dates.

#include "report/report_source.h"
#include "report/report_writer.h"

namespace mdx {

// The first move the postcard shows at ply n: (n - 15) div 2 + 1, at least 1; the card
// shows that move and the seven after it.
int PostcardFirstMove(int ply);

// On the screen: the board redrawn in the orientation given and the eight moves on the
// score panel, then a cleared message area. On paper: the date fields, the tournament, the
// players, and the moves beside a compact board (White at the bottom).
void Postcard(ReportWriter& out, const ReportSource& source, int boardTurned);

}  // namespace mdx
