#pragma once
// Opening names from the moves, by position: the name of a position is the name the data
// set gives the position (its board, side to move, castling rights and en passant
// square), so a line reached by another move order gets the same name. A game's opening
// is the deepest position of the game that has a name.
//
// The names are UTF-8, as the data set writes them; HeadingTextOf gives the code-page-437
// text a game's heading holds.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/game_record.h"
#include "rules/chess_position.h"

namespace mdx {

struct Opening {
  std::string eco;   // "C65"
  std::string name;  // "Ruy Lopez: Berlin Defense"
  int plies = 0;     // the length of the data set's line that gave the name
};

// What identifies a position for its name. The en passant square counts only when a pawn
// of the side to move can take en passant (a legal move), so that a double step nobody
// can answer en passant leaves the same key as any other move order to that position.
struct PositionKey {
  std::array<std::uint64_t, 4> placement{};  // 4 bits a square, a1 first
  std::uint32_t state = 0;                   // side to move, castling rights, en passant square

  bool operator==(const PositionKey&) const = default;
};
PositionKey KeyOf(const Position& position);

struct PositionKeyHash {
  size_t operator()(const PositionKey& key) const noexcept;
};

// The names, behind an interface that tests replace with a table of their own.
class OpeningNames {
 public:
  virtual ~OpeningNames() = default;
  // The name of a position, or null when the data set has none for it.
  virtual const Opening* ofPosition(const Position& position) const = 0;
};

// The opening of a stored game after at most plies half-moves: the name of the deepest
// position with a name, found going back from the last of them; null when none has one.
// The positions are those of the game's starting position (its InitAnnotation's, else the
// standard one) and of each move the replay plays, up to the end of its moves or the
// first entry the rules refuse.
const Opening* OpeningOfGame(const OpeningNames& names, const GameRecord& game,
                             int plies = kMoveCapacity);

// Whether an Opening heading names no opening: empty (or blanks) or "Not defined", the
// heading editor's word for an opening left empty.
bool OpeningHeadingUnset(std::string_view heading);
// The opening to write into a game's Opening heading: the game's opening when the
// heading names none, else null.
const Opening* OpeningForHeading(const OpeningNames& names, const GameRecord& game);
// The width of the heading editor's Opening field: what a heading written here holds.
inline constexpr size_t kOpeningHeadingWidth = 40;
// A name as the text of a heading: code page 437 (a character it lacks becomes "?"), and
// within kOpeningHeadingWidth by dropping its last parts (", Subvariation", then
// ": Variation"), cut at the width only when no part is left to drop.
std::string HeadingTextOf(const Opening& opening);

}  // namespace mdx
