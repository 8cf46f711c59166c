#pragma once
// One PGN game as a stored game, each move checked: by the editor's rules, which store it
// in the translation notation (or, for "None", as SAN), and by the rules of chess, so that
// it goes out again as the same PGN. A move is stored as SAN writes it, whatever extra
// marks the PGN gave it ("Ng1f3", "Nf3+" without a check, "e8Q"). A game that cannot be
// stored whole is refused with the reason.

#include <string>

#include "game/game_record.h"
#include "openings/opening_names.h"
#include "pgn/pgn_reader.h"

namespace mdx {

// What an annotation holds: the annotation editor's five rows of 80 characters.
inline constexpr size_t kAnnotationTextLimit = 400;
// A game file holds 200 entries: the half-moves and the entry after the last.
inline constexpr int kImportedMoveLimit = kMoveCapacity - 1;

struct ImportSettings {
  std::string owner;        // the settings' owner name (code page 437)
  std::string translation;  // a notation name, or "None" to keep the SAN
  // Names an Opening heading that no tag filled from the moves; none when null.
  const OpeningNames* openings = nullptr;
};

struct ImportVerdict {
  bool ok = false;
  std::string reason;  // not ok: why the game is refused
  int line = 0;        // and the line of the input the reason points at
};

struct ImportedGame {
  bool ok = false;
  GameRecord game;  // ok: the record to write, saved at the end of its moves
  std::string reason;
  int line = 0;
};

// Tags map to headings (see heading_tags.h); FEN (unless SetUp is "0") gives the
// InitAnnotation, and must have White to move. Comments become annotations at their ply
// (the ply of the move after them), with line ends as blanks, cut to kAnnotationTextLimit;
// a comment that is a FEN becomes a BoardAnnotation. The last entry is "Stop" for a game
// with a result and empty for one that goes on.
ImportedGame ImportGame(const PgnGame& pgn, const ImportSettings& settings);
// The same into a record the caller keeps from game to game: a fresh record, or one this
// function filled before, whose game is replaced. What a record of 300 texts costs to
// make is then paid once.
ImportVerdict ImportGameInto(const PgnGame& pgn, const ImportSettings& settings, GameRecord& game);

// A comment's text as an annotation's: line ends (with the blanks around them) and tabs
// become one blank, the ends are trimmed, code page 437, cut to the limit.
std::string AnnotationTextOfComment(std::string_view comment);

}  // namespace mdx
