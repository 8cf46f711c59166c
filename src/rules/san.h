#pragma once
// Standard algebraic notation as other chess programs write it (Nbd2, exd5, e8=Q+, O-O-O#),
// and the move a checked entry names.

#include <string>

#include "rules/board.h"
#include "rules/chess_position.h"
#include "rules/move_state.h"

namespace mdx {

// The SAN of a legal move: the piece letter (none for a pawn), the from-file, from-rank or
// both when another piece of the kind could also move there, "x" for a capture (a pawn's
// from-file before it), the destination, "=" and the new piece, and "+" for check or "#"
// for checkmate. Castling is "O-O" / "O-O-O".
std::string SanOf(const Position& before, const ChessMove& move);

// Whether a move the editor's rules accepted (ChessMoveOf) is legal by the rules of chess
// too. They differ only where the editor's rules are lenient: castling (rights, check),
// en passant (only right after the double step) and a king stepping next to the other
// king; every other move they accept is legal, and is not tested again.
bool ChessAllowsRulesMove(const Position& before, const ChessMove& move);

// The move the rules found for an entry they accepted (move.ok()), from the board before
// the entry was processed and after the rules played it (ProcessMove, then ApplyMove):
// castling as the king's move (the rules leave the rook's move in the squares), a
// promotion with its new piece.
ChessMove ChessMoveOf(const MoveState& move, const Board& before, const Board& after);

}  // namespace mdx
