#pragma once
// Forsyth-Edwards Notation: a position in one line of six fields, the piece placement from
// rank 8 down ("rnbqkbnr/pppppppp/8/..."), the side to move ("w" / "b"), the castling
// rights ("KQkq" or "-"), the en passant square ("e3" or "-"), the half-move clock and the
// full-move number.

#include <optional>
#include <string>
#include <string_view>

#include "rules/board.h"
#include "rules/chess_position.h"

namespace mdx {

// The placement field of a board alone.
std::string FenPlacement(const Board& board);
// The six fields of a position.
std::string FenOf(const Position& position);

struct FenRead {
  std::optional<Position> position;
  std::string error;  // why the text is no FEN, when position is empty
};
// Reads a FEN: the placement and the side to move are needed; castling rights, the en
// passant square and the two counters may be left off (none, none, 0, 1). Castling rights
// whose king and rook are not at home are dropped, as is an en passant square that no
// double step just made could have left; blanks around the fields are ignored.
FenRead ParseFen(std::string_view text);

}  // namespace mdx
