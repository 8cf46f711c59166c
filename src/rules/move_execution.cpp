#include "rules/move_execution.h"

namespace mdx {

void ApplyMove(Board& board, const MoveState& move) {
  // A refused move may name any squares; carrying it out would corrupt the position.
  MDX_RULES_EXPECT(move.ok());
  if (!Board::IsIndex(move.fromSquare) || !Board::IsIndex(move.toSquare)) return;
  const SquareCode code = board[move.fromSquare];
  board[move.toSquare] = code;
  board[move.fromSquare] = kEmpty;
  move.draw(RankOf(move.toSquare), FileOf(move.toSquare), code);
  move.draw(RankOf(move.fromSquare), FileOf(move.fromSquare), kEmpty);
}

}  // namespace mdx
