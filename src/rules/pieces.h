#pragma once
// The pieces of a square code, shared by the editor's lenient rules and the full rules of
// chess_position.h. Sides are 0 White, 1 Black; a code's value is 6 * side + kind.

#include <string_view>

#include "rules/board.h"
#include "rules/contract.h"

namespace mdx {

inline constexpr int kWhite = 0, kBlack = 1;

// Piece kinds of a square code's value: 1 pawn, 2 rook, 3 knight, 4 bishop, 5 queen, 6 king.
inline constexpr int kPawn = 1, kRook = 2, kKnight = 3, kBishop = 4, kQueen = 5, kKing = 6;
// The English letter of each kind, indexed by kind (a blank for none).
inline constexpr std::string_view kPieceLetters = " PRNBQK";

constexpr int KindOf(SquareCode code) {
  const int value = CodeValue(code);
  return value >= 1 && value <= 12 ? (value - 1) % 6 + 1 : 0;
}
// 0 White, 1 Black, -1 for an empty square (or a code that is no piece).
constexpr int SideOf(SquareCode code) {
  const int value = CodeValue(code);
  return value >= 1 && value <= 12 ? (value > 6 ? 1 : 0) : -1;
}
constexpr SquareCode PieceCode(int side, int kind) {
  MDX_RULES_EXPECT((side == kWhite || side == kBlack) && kind >= kPawn && kind <= kKing);
  return CodeOf(6 * side + kind);
}

}  // namespace mdx
