#pragma once
// The two move listings: the game as running text and the score sheet, each headed by the
// game header and with the annotations and board diagrams woven in.

#include "report/report_source.h"
#include "report/report_writer.h"

namespace mdx {

// The game as running text: move pairs on lines of at most about 70 characters (a pair
// longer than that still stands on one line). Annotations after the last ply are not
// printed.
void GameText(ReportWriter& out, ReportSource& source);

// One full move a line, White's text from column 6 and Black's from column 15. An
// annotation before a Black move breaks the line and the move goes on after "...".
void ScoreSheet(ReportWriter& out, ReportSource& source);

// Both listings: the header; on the screen "(B)reak or " and a pause (B or b stops before
// any move), on paper a line of 60 "-"; then the moves, a line end, channel 1 closed and
// on the screen a pause. The game's board, which board annotations overwrite, is put back
// and redrawn on every way out, a failure included (before it is reported).

}  // namespace mdx
