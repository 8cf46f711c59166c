#include "rules/move_execution.h"

namespace mdx {

void ApplyMove(Board& board, const MoveState& move) {
  const auto onBoard = [](int square) { return square >= 1 && square <= 64; };
  if (!onBoard(move.fromSquare) || !onBoard(move.toSquare)) return;
  const SquareCode code = board[move.fromSquare];
  board[move.toSquare] = code;
  board[move.fromSquare] = kEmpty;
  move.draw(RankOf(move.toSquare), FileOf(move.toSquare), code);
  move.draw(RankOf(move.fromSquare), FileOf(move.fromSquare), kEmpty);
}

}  // namespace mdx
