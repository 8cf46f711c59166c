/*
 * Writes a move as standard algebraic text and recovers that move from the boards on either side
 * of an accepted editor entry. ChessMoveOf compares the two boards and yields from, to and
 * promotion; ChessAllowsRulesMove and SanOf then take such a move with the position before it.
 * SanOf does not test the move itself, so a caller has to settle legality first.
 */
#include "rules/san.h"

#include <cstdlib>
#include <string_view>

namespace mdx {

namespace {

char PieceLetter(int kind) { return kPieceLetters[static_cast<size_t>(kind)]; }
char FileLetter(int square) { return static_cast<char>('a' + FileOf(square) - 1); }
char RankDigit(int square) { return static_cast<char>('0' + RankOf(square)); }

// The from-square hint SAN needs: none, the file, the rank or both, by the other pieces of
// the same kind that could also move to the destination.
std::string Disambiguation(const Position& before, const ChessMove& move) {
  const SquareCode code = before.board[move.from];
  bool other = false, sameFile = false, sameRank = false;
  const SquareList reaching = PiecesReaching(before.board, move.to, code);
  for (int i = 0; i < reaching.size; ++i) {
    const int square = reaching.squares[static_cast<size_t>(i)];
    // A pinned piece may reach the square yet have no legal move there, so it must not force a
    // hint. The mover itself is skipped too.
    if (square == move.from || !IsLegal(before, ChessMove{square, move.to, 0})) continue;
    other = true;
    sameFile = sameFile || FileOf(square) == FileOf(move.from);
    sameRank = sameRank || RankOf(square) == RankOf(move.from);
  }
  if (!other) return "";
  if (!sameFile) return std::string(1, FileLetter(move.from));
  // Rooks on a1 and a5 that both reach a3 share the file, so the a1 rook falls through to the rank
  // and gives "R1a3".
  if (!sameRank) return std::string(1, RankDigit(move.from));
  return {FileLetter(move.from), RankDigit(move.from)};
}

}  // namespace

std::string SanOf(const Position& before, const ChessMove& move) {
  const SquareCode code = before.board[move.from];
  const int kind = KindOf(code);
  std::string san;
  san.reserve(8);
  if (kind == kKing && std::abs(FileOf(move.to) - FileOf(move.from)) == 2) {
    san = FileOf(move.to) == 7 ? "O-O" : "O-O-O";
  } else {
    // An en passant capture lands on an empty square, so a pawn's change of file counts as well.
    const bool capture =
        before.board[move.to] != kEmpty || (kind == kPawn && FileOf(move.from) != FileOf(move.to));
    if (kind == kPawn) {
      if (capture) san += FileLetter(move.from);
    } else {
      san += PieceLetter(kind);
      if (kind != kKing) san += Disambiguation(before, move);
    }
    if (capture) san += 'x';
    san += FileLetter(move.to);
    san += RankDigit(move.to);
    if (move.promotion != 0) {
      san += '=';
      san += PieceLetter(move.promotion);
    }
  }
  const Board after = BoardAfter(before, move);
  // Mate is only asked about once check is known: a stalemating move gets no suffix.
  if (GivesCheck(before, move, after)) {
    Position next = before;
    RecordMove(next, move, after);
    san += HasLegalMove(next) ? '+' : '#';
  }
  return san;
}

bool ChessAllowsRulesMove(const Position& before, const ChessMove& move) {
  const SquareCode code = before.board[move.from];
  // A pawn going diagonally to an empty square can only be en passant.
  const bool enPassant = KindOf(code) == kPawn && FileOf(move.from) != FileOf(move.to) &&
                         before.board[move.to] == kEmpty;
  return (KindOf(code) != kKing && !enPassant) || IsLegal(before, move);
}

ChessMove ChessMoveOf(const MoveState& move, const Board& before, const Board& after) {
  const int side = move.sideToMove;
  const int home = side == 0 ? 1 : 8;
  const SquareCode king = PieceCode(side, kKing);
  // The king can go two files only by castling.
  if (before.at(home, 5) == king && after.at(home, 5) != king) {
    for (int file : {7, 3})
      if (after.at(home, file) == king && before.at(home, file) != king)
        return ChessMove{SquareIndex(home, 5), SquareIndex(home, file), 0};
  }
  ChessMove chess{move.fromSquare, move.toSquare, 0};
  // Both squares are tested first because the condition below indexes the boards with them.
  const bool onBoard = chess.from >= 1 && chess.from <= 64 && chess.to >= 1 && chess.to <= 64;
  if (onBoard && before[chess.from] == PieceCode(side, kPawn) &&
      RankOf(chess.to) == (side == 0 ? 8 : 1) && SideOf(after[chess.to]) == side)
    chess.promotion = KindOf(after[chess.to]);
  return chess;
}

}  // namespace mdx
