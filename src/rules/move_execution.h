#pragma once
// Carrying out a move the rules accepted.

#include "rules/board.h"
#include "rules/move_state.h"

namespace mdx {

// Moves the piece on fromSquare to toSquare (for castling: the rook, as validation already
// moved the king) and, unless silent, redraws both squares. Call only after a move was
// found Ok with applyEffects.
void ApplyMove(Board& board, const MoveState& move);

}  // namespace mdx
