#pragma once
// The game header block that starts both move listings (and the heading listing):
// tournament, date, opening with the owner's colour and the result, then White and Black
// with their ratings, the owner's name being the game's own.

#include "game/game_record.h"
#include "report/report_writer.h"

namespace mdx {

// Writes the block to the report's channel; on the screen it clears the text window first.
void PrintHeader(ReportWriter& out, const GameRecord& game);

}  // namespace mdx
