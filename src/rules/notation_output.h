#pragma once
// Writing a validated move in the five notations, and storing it in the move list.
//
//   Long algebraic          Ng1f3, e2e4, e7e8(Q); castling stays as written
//   Computer algebraic      g1f3, e2e4, e1g1 (castling as the king's move)
//   International numeric   7163, 5254, 5171
//   English algebraic       Nf3, e4, ed5, Nbd2, R1e1, Qh4e1 (shortest unique hint)
//   English descriptive     P-K4, N-KB3, KPxP/Q5, N/KN-KB3, KPxP/Q5ep
// No form writes capture or check marks in algebraic; the promotion suffix comes last.

#include <string>

#include "rules/board.h"
#include "rules/move_state.h"

namespace mdx {

// Unless silent: the entry takes moveText, and the view shows it in the score panel's
// column for the side (51 White, 65 Black).
void StoreAndShowMove(MoveState& move);

// Each rewrites moveText from the fields a validation of it left.
void FormatLongAlgebraic(MoveState& move);
void FormatComputerAlgebraic(MoveState& move);
void FormatNumeric(MoveState& move);
void FormatDescriptive(MoveState& move);
// From a coordinate text with its piece letter (Ng1f3): stores and validates the shortest
// text (Nf3, Ngf3, N1f3, Ng1f3) that moves the piece from the named square; its result is
// the validation's. Tries that move another piece are passed over without their effects.
void FormatEnglishAlgebraic(MoveState& move, Board& board);

// "QR", "QN", "QB", "Q", "K", "KB", "KN", "KR" for files 1..8; "" otherwise.
std::string DescriptiveFileName(int file);
// "P/", "R/", "N/", "B/", "Q/" for the value of a captured piece; "" for a king or nothing.
std::string CapturedPieceTag(int value);

}  // namespace mdx
