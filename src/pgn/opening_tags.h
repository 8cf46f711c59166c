#pragma once
// The opening names of the commands: the ECO and Opening tags an exported game gets from
// its moves, and the data set's names as the commands load them.

#include <ostream>
#include <string_view>
#include <vector>

#include "game/game_record.h"
#include "openings/opening_names.h"
#include "pgn/pgn_reader.h"

namespace mdx {

// Adds ECO (from the moves) and Opening (from the moves unless tags hold one already, the
// heading's) to a game's tags, PGN text, ECO standing before Opening. A game whose moves
// reach no named position gets neither from the moves.
void AddOpeningTags(std::vector<PgnTag>& tags, const GameRecord& game, const OpeningNames& names);

// The data set's names, or null after saying on err ("mardovex COMMAND: ...") why they
// cannot be had.
const OpeningNames* OpeningNamesFor(std::string_view command, std::ostream& err);

}  // namespace mdx
