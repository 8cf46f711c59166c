#pragma once
// The identity of a position for the positions index: the board, the side to move, the
// castling rights and the en passant square, as one 64-bit key (Zobrist hashing). The move
// counters are no part of it. An en passant square counts only when the side to move can
// take en passant there, so a position reached with a double step and the same position
// reached without one are the same (as the rules of chess count repetitions).

#include <cstdint>

#include "rules/chess_position.h"

namespace mdx {

// The en passant square of a position when a legal capture can use it, else 0.
int EnPassantInPlay(const Position& position);

uint64_t PositionKey(const Position& position);

}  // namespace mdx
