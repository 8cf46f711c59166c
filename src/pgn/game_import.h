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

// What a game file could not hold as the PGN gave it, for the closing line.
struct ImportChanges {
  long characters = 0;       // characters code page 437 lacks, written as the nearest it has
  long cutComments = 0;      // comments cut to kAnnotationTextLimit (or by the reader)
  long cutTags = 0;          // tag values cut by the reader
  long joinedComments = 0;   // comments joined to the one before at their ply
  long droppedComments = 0;  // comments past the annotations a game file holds
  long droppedTags = 0;      // tags that did not fit the kept tags' annotation

  ImportChanges& operator+=(const ImportChanges& other);
};

struct ImportVerdict {
  bool ok = false;
  std::string reason;  // not ok: why the game is refused
  int line = 0;        // and the line of the input the reason points at
  ImportChanges changes;
  std::string warning;  // ok: what the user should know (a Result tag against the moves)
};

struct ImportedGame {
  bool ok = false;
  GameRecord game;  // ok: the record to write, saved at the end of its moves
  std::string reason;
  int line = 0;
  ImportChanges changes;
  std::string warning;
};

// Tags map to headings (see heading_tags.h); the others are kept (kept_tags.h). FEN
// (unless SetUp is "0") gives the InitAnnotation with the position's castling rights, en
// passant square and counters, and must have White to move. A Variant other than standard
// chess is refused. Comments become annotations at their ply (the ply of the move after
// them), with line ends as blanks, cut to kAnnotationTextLimit; a comment that is a FEN
// becomes a BoardAnnotation where export gives the same FEN back, else it stays text. Past
// the annotations a game file holds, comments are joined to the one before at their ply,
// then dropped. Moves are read as other programs write them too: "o-o", "0-0", "a8Q". The
// last entry is "Stop" for a game with a result and empty for one that goes on.
ImportedGame ImportGame(const PgnGame& pgn, const ImportSettings& settings);
// The same into a record the caller keeps from game to game: a fresh record, or one this
// function filled before, whose game is replaced. What a record of 300 texts costs to
// make is then paid once.
ImportVerdict ImportGameInto(const PgnGame& pgn, const ImportSettings& settings, GameRecord& game);

// A comment's text as an annotation's: line ends (with the blanks around them) and tabs
// become one blank, the ends are trimmed, code page 437, cut to the limit; what was changed
// is counted in changes (may be null).
std::string AnnotationTextOfComment(std::string_view comment, ImportChanges* changes = nullptr);

}  // namespace mdx
