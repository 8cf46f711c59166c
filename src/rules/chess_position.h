#pragma once
// A position as other chess programs see it: the board and the state the board alone does
// not hold (side to move, castling rights, the en passant square, the two move counters),
// with the full rules of chess: a king may not stand next to the other king, castling needs
// its rights and may not start in or pass through check, en passant only right after the
// double step. The editor's own rules (legality.h) are more lenient; PGN and FEN, which
// every other program reads, need these.
//
// Squares are the board's indices 1..64 (a1 = 1, h8 = 64); sides 0 White, 1 Black.

#include <array>

#include "rules/board.h"
#include "rules/pieces.h"

namespace mdx {

// Castling rights, one bit each.
inline constexpr unsigned kWhiteKingSide = 1;
inline constexpr unsigned kWhiteQueenSide = 2;
inline constexpr unsigned kBlackKingSide = 4;
inline constexpr unsigned kBlackQueenSide = 8;

struct Position {
  Board board;
  int sideToMove = 0;
  unsigned castling = 0;  // rights still held
  int enPassant = 0;      // the square a pawn passed over in a double step just made; 0 none
  int halfmoveClock = 0;  // half-moves since the last capture or pawn move
  int fullmoveNumber = 1;

  bool operator==(const Position&) const = default;
};

// The position of a board with the given side to move: the castling rights of every king
// and rook still on their home squares, no en passant square, counters 0 and 1.
Position PositionOfBoard(const Board& board, int sideToMove = 0);
// The castling rights whose king and rook stand on their home squares.
unsigned CastlingByPlacement(const Board& board);

// A move: castling is written as the king's move (e1g1); promotion is the kind of the new
// piece (kRook .. kQueen), 0 for every other move.
struct ChessMove {
  int from = 0, to = 0;
  int promotion = 0;
  bool operator==(const ChessMove&) const = default;
};

// Whether a double step just made can have left square as the en passant square, with
// sideToMove to move next: the square and the one the pawn came from empty, the pawn
// beyond it.
bool PlausibleEnPassant(const Board& board, int square, int sideToMove);

// Whether a piece of bySide attacks square (the king included).
bool SquareAttacked(const Board& board, int square, int bySide);
// The first square holding side's king, 0 for none.
int KingSquare(const Board& board, int side);
// Whether the side to move's king is attacked (a side without a king never is).
bool InCheck(const Position& position);

// Whether move is a legal move of the side to move.
bool IsLegal(const Position& position, const ChessMove& move);
// Plays a legal move: the board (the castling rook, the pawn taken en passant and the
// promoted piece included) and the state.
void PlayMove(Position& position, const ChessMove& move);
// Whether a legal move checks the other king; after is BoardAfter(position, move).
bool GivesCheck(const Position& position, const ChessMove& move, const Board& after);

// The squares holding a knight, bishop, rook or queen of code whose movement reaches
// square on board (path clear; its king's safety not tested), in square order.
struct SquareList {
  std::array<int, 16> squares;
  int size = 0;
};
SquareList PiecesReaching(const Board& board, int square, SquareCode code);

// The board after a legal move, with all its effects.
Board BoardAfter(const Position& position, const ChessMove& move);
// The state after a move that other rules carried out, leaving the board after: rights
// lost by the squares the move left or entered, the en passant square of a double step,
// the counters, the side to move.
void RecordMove(Position& position, const ChessMove& move, const Board& after);

// Every legal move of the side to move, in the order of the from-squares.
struct LegalMoves {
  std::array<ChessMove, 256> moves;
  int size = 0;
};
LegalMoves AllLegalMoves(const Position& position);
bool HasLegalMove(const Position& position);

enum class Outcome { kNone, kCheckmate, kStalemate };
// Checkmate or stalemate of the side to move.
Outcome OutcomeOf(const Position& position);

}  // namespace mdx
