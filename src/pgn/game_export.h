#pragma once
// One stored game as PGN: the tags of its headings (SetUp and FEN for a game that starts
// from its InitAnnotation), its moves in SAN from its starting position whatever notation
// they were typed in, its annotations as comments where they stand (a BoardAnnotation as
// the FEN of its board) and the result.

#include <string>

#include "game/game_record.h"
#include "openings/opening_names.h"

namespace mdx {

struct ExportedGame {
  std::string text;  // the PGN of the game, ending in a blank line
  int halfMoves = 0;
  // The entry the moves stopped at when it could not be read, else 0; reason says why.
  int faultPly = 0;
  std::string faultEntry, reason;
};

// An entry that is no move ("Stop", a result word, a refused text) ends the moves; an
// entry the rules refuse, or a move the rules of chess do not allow, ends them too and is
// reported. Annotations past the end of a game cut short are left out. With openings, the
// ECO and Opening tags of the moves are added (see opening_tags.h).
ExportedGame ExportGame(const GameRecord& game, const OpeningNames* openings = nullptr);

}  // namespace mdx
