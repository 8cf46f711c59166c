#pragma once
// Move legality: whether an algebraic move text names exactly one legal move of the side to
// move, and which squares it uses.
//
// Differences from the rules of chess, kept on purpose: castling checks only the placement
// of king and rook and the empty squares between them; en passant checks only the placement
// of the two pawns; the opposing king is not counted as an attacker.

#include "rules/board.h"
#include "rules/move_state.h"

namespace mdx {

// Sets the verdict (Ok or NotOk), the squares, captureKind and capturedValue for
// moveText on board. A refused text leaves the squares where the search for its piece gave
// up and the capture it (or, failing that, what ran before on the same entry) met, which
// the translations write. With applyEffects, a valid castling, en passant or promotion is
// performed on the board (the ordinary part of the move is ApplyMove's). The only other
// write: a pawn capture written without a rank gets the rank inserted into moveText and,
// when it is the entry's own text and not silent, into the entry.
void ValidateMove(MoveState& move, Board& board);

// Accepts or rejects the loaded candidate (fromRank/fromFile) for the destination
// (toRank/toFile): the king must stay safe, the destination must not hold the opposing king
// or an own piece, and a written capture sign needs something to take. Accepting adds 1 to
// acceptedCount.
void CheckDestination(MoveState& move, const Board& board);

// Whether side's king (the first found in square order) is not attacked once the piece on
// from has moved to to; enPassantVictim (0 = none) is a pawn taken off the board as well.
// A side without a king counts as safe.
bool KingIsSafe(const Board& board, int side, int from, int to, int enPassantVictim = 0);

}  // namespace mdx
