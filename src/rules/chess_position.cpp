#include "rules/chess_position.h"

#include <cstdlib>

namespace mdx {

namespace {

struct Step {
  int ranks, files;
};
constexpr std::array<Step, 8> kKnightSteps{
    {{2, -1}, {2, 1}, {1, -2}, {1, 2}, {-1, -2}, {-1, 2}, {-2, -1}, {-2, 1}}};
constexpr std::array<Step, 8> kKingSteps{
    {{1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 1}, {-1, -1}, {-1, 0}, {-1, 1}}};
constexpr std::array<Step, 4> kDiagonals{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
constexpr std::array<Step, 4> kLines{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

constexpr bool OnBoard(int rank, int file) {
  return rank >= 1 && rank <= 8 && file >= 1 && file <= 8;
}
constexpr bool ValidSquare(int square) { return square >= 1 && square <= 64; }

constexpr int HomeRank(int side) { return side == 0 ? 1 : 8; }

// The rights a king or rook standing on square gives up when it moves or is taken there.
unsigned RightsOfSquare(int square) {
  switch (square) {
    case SquareIndex(1, 5):
      return kWhiteKingSide | kWhiteQueenSide;
    case SquareIndex(1, 8):
      return kWhiteKingSide;
    case SquareIndex(1, 1):
      return kWhiteQueenSide;
    case SquareIndex(8, 5):
      return kBlackKingSide | kBlackQueenSide;
    case SquareIndex(8, 8):
      return kBlackKingSide;
    case SquareIndex(8, 1):
      return kBlackQueenSide;
    default:
      return 0;
  }
}

// The first piece met from square along step, or 0 (empty code) off the board.
SquareCode FirstAlong(const Board& board, int rank, int file, Step step) {
  for (int r = rank + step.ranks, f = file + step.files; OnBoard(r, f);
       r += step.ranks, f += step.files) {
    const SquareCode code = board.at(r, f);
    if (code != kEmpty) return code;
  }
  return kEmpty;
}

// Whether every square strictly between from and to (on one line or diagonal) is empty.
bool PathClear(const Board& board, int from, int to) {
  const int dr = RankOf(to) - RankOf(from), df = FileOf(to) - FileOf(from);
  const int sr = (dr > 0) - (dr < 0), sf = (df > 0) - (df < 0);
  for (int r = RankOf(from) + sr, f = FileOf(from) + sf; r != RankOf(to) || f != FileOf(to);
       r += sr, f += sf)
    if (board.at(r, f) != kEmpty) return false;
  return true;
}

// The castling a king move from -> to is, as its right bit; 0 when it is no castling.
unsigned CastlingOfMove(const Position& position, const ChessMove& move) {
  const int side = position.sideToMove;
  if (move.from != SquareIndex(HomeRank(side), 5) || RankOf(move.to) != HomeRank(side)) return 0;
  if (FileOf(move.to) == 7) return side == 0 ? kWhiteKingSide : kBlackKingSide;
  if (FileOf(move.to) == 3) return side == 0 ? kWhiteQueenSide : kBlackQueenSide;
  return 0;
}

bool CastlingAllowed(const Position& position, unsigned right) {
  if ((position.castling & right) == 0) return false;
  const int side = position.sideToMove, home = HomeRank(side);
  const bool kingSide = right == kWhiteKingSide || right == kBlackKingSide;
  const int rookFile = kingSide ? 8 : 1;
  const Board& board = position.board;
  if (board.at(home, 5) != PieceCode(side, kKing) ||
      board.at(home, rookFile) != PieceCode(side, kRook))
    return false;
  for (int f = kingSide ? 6 : 2; f <= (kingSide ? 7 : 4); ++f)
    if (board.at(home, f) != kEmpty) return false;
  const int passed = kingSide ? 6 : 4;
  return !SquareAttacked(board, SquareIndex(home, 5), 1 - side) &&
         !SquareAttacked(board, SquareIndex(home, passed), 1 - side);
}

// The piece's own movement, without the test of its king's safety.
bool Geometry(const Position& position, const ChessMove& move, SquareCode code) {
  const Board& board = position.board;
  const int side = position.sideToMove;
  const int dr = RankOf(move.to) - RankOf(move.from), df = FileOf(move.to) - FileOf(move.from);
  const SquareCode target = board[move.to];
  const int lastRank = side == 0 ? 8 : 1;
  const bool promotes = KindOf(code) == kPawn && RankOf(move.to) == lastRank;
  if (promotes != (move.promotion >= kRook && move.promotion <= kQueen)) return false;
  if (!promotes && move.promotion != 0) return false;
  switch (KindOf(code)) {
    case kPawn: {
      const int forward = side == 0 ? 1 : -1;
      if (df == 0) {
        if (target != kEmpty) return false;
        if (dr == forward) return true;
        const int startRank = side == 0 ? 2 : 7;
        return dr == 2 * forward && RankOf(move.from) == startRank &&
               board[move.from + 8 * forward] == kEmpty;
      }
      if (std::abs(df) != 1 || dr != forward) return false;
      if (target != kEmpty) return true;
      return move.to == position.enPassant &&
             board[move.to - 8 * forward] == PieceCode(1 - side, kPawn);
    }
    case kKnight:
      return std::abs(dr * df) == 2;
    case kBishop:
      return std::abs(dr) == std::abs(df) && dr != 0 && PathClear(board, move.from, move.to);
    case kRook:
      return (dr == 0) != (df == 0) && PathClear(board, move.from, move.to);
    case kQueen:
      return ((dr == 0) != (df == 0) || (std::abs(dr) == std::abs(df) && dr != 0)) &&
             PathClear(board, move.from, move.to);
    case kKing:
      if (std::abs(dr) <= 1 && std::abs(df) <= 1) return dr != 0 || df != 0;
      if (const unsigned right = CastlingOfMove(position, move); right != 0)
        return CastlingAllowed(position, right);
      return false;
    default:
      return false;
  }
}

// The board after move (assumed to fit the piece's movement), with all its effects.
void MoveOnBoard(Board& board, const Position& position, const ChessMove& move) {
  const SquareCode code = board[move.from];
  const int side = position.sideToMove;
  if (KindOf(code) == kPawn && move.to == position.enPassant &&
      FileOf(move.to) != FileOf(move.from) && board[move.to] == kEmpty)
    board[move.to + (side == 0 ? -8 : 8)] = kEmpty;
  if (KindOf(code) == kKing && std::abs(FileOf(move.to) - FileOf(move.from)) == 2) {
    const int home = RankOf(move.from);
    const bool kingSide = FileOf(move.to) == 7;
    board[SquareIndex(home, kingSide ? 6 : 4)] = board[SquareIndex(home, kingSide ? 8 : 1)];
    board[SquareIndex(home, kingSide ? 8 : 1)] = kEmpty;
  }
  board[move.to] = move.promotion != 0 ? PieceCode(side, move.promotion) : code;
  board[move.from] = kEmpty;
}

// Calls add for every move that fits the movement of the side to move's pieces (castling
// only when allowed), promotions once for each new piece.
template <class Add>
void ForEachCandidate(const Position& position, Add add) {
  const Board& board = position.board;
  const int side = position.sideToMove;
  for (int from = 1; from <= 64; ++from) {
    const SquareCode code = board[from];
    if (SideOf(code) != side) continue;
    const int rank = RankOf(from), file = FileOf(from);
    const auto tryTo = [&](int r, int f) {
      if (!OnBoard(r, f) || SideOf(board.at(r, f)) == side) return;
      const int to = SquareIndex(r, f);
      if (KindOf(code) == kPawn && r == (side == 0 ? 8 : 1)) {
        for (int kind = kQueen; kind >= kRook; --kind) add(ChessMove{from, to, kind});
      } else {
        add(ChessMove{from, to, 0});
      }
    };
    const auto slide = [&](Step step) {
      for (int r = rank + step.ranks, f = file + step.files; OnBoard(r, f);
           r += step.ranks, f += step.files) {
        tryTo(r, f);
        if (board.at(r, f) != kEmpty) break;
      }
    };
    switch (KindOf(code)) {
      case kPawn: {
        const int forward = side == 0 ? 1 : -1;
        for (int df = -1; df <= 1; ++df) tryTo(rank + forward, file + df);
        tryTo(rank + 2 * forward, file);
        break;
      }
      case kKnight:
        for (Step s : kKnightSteps) tryTo(rank + s.ranks, file + s.files);
        break;
      case kKing:
        for (Step s : kKingSteps) tryTo(rank + s.ranks, file + s.files);
        if (rank == HomeRank(side) && file == 5) {
          tryTo(rank, 7);
          tryTo(rank, 3);
        }
        break;
      case kBishop:
        for (Step s : kDiagonals) slide(s);
        break;
      case kRook:
        for (Step s : kLines) slide(s);
        break;
      case kQueen:
        for (Step s : kDiagonals) slide(s);
        for (Step s : kLines) slide(s);
        break;
      default:
        break;
    }
  }
}

}  // namespace

unsigned CastlingByPlacement(const Board& board) {
  unsigned rights = 0;
  for (int side = 0; side <= 1; ++side) {
    const int home = HomeRank(side);
    if (board.at(home, 5) != PieceCode(side, kKing)) continue;
    if (board.at(home, 8) == PieceCode(side, kRook))
      rights |= side == 0 ? kWhiteKingSide : kBlackKingSide;
    if (board.at(home, 1) == PieceCode(side, kRook))
      rights |= side == 0 ? kWhiteQueenSide : kBlackQueenSide;
  }
  return rights;
}

Position PositionOfBoard(const Board& board, int sideToMove) {
  Position position;
  position.board = board;
  position.sideToMove = sideToMove;
  position.castling = CastlingByPlacement(board);
  return position;
}

bool PlausibleEnPassant(const Board& board, int square, int sideToMove) {
  if (!ValidSquare(square)) return false;
  const int rank = RankOf(square), file = FileOf(square);
  if (rank != (sideToMove == 0 ? 6 : 3)) return false;
  const int pawnRank = sideToMove == 0 ? 5 : 4, startRank = sideToMove == 0 ? 7 : 2;
  return board[square] == kEmpty && board.at(startRank, file) == kEmpty &&
         board.at(pawnRank, file) == PieceCode(1 - sideToMove, kPawn);
}

bool SquareAttacked(const Board& board, int square, int bySide) {
  const int rank = RankOf(square), file = FileOf(square);
  for (Step s : kKnightSteps)
    if (OnBoard(rank + s.ranks, file + s.files) &&
        board.at(rank + s.ranks, file + s.files) == PieceCode(bySide, kKnight))
      return true;
  for (Step s : kKingSteps)
    if (OnBoard(rank + s.ranks, file + s.files) &&
        board.at(rank + s.ranks, file + s.files) == PieceCode(bySide, kKing))
      return true;
  // A pawn attacks from one rank behind the square, seen from its own side.
  const int pawnRank = rank + (bySide == 0 ? -1 : 1);
  for (int df : {-1, 1})
    if (OnBoard(pawnRank, file + df) && board.at(pawnRank, file + df) == PieceCode(bySide, kPawn))
      return true;
  const SquareCode queen = PieceCode(bySide, kQueen);
  for (Step s : kDiagonals) {
    const SquareCode code = FirstAlong(board, rank, file, s);
    if (code == queen || code == PieceCode(bySide, kBishop)) return true;
  }
  for (Step s : kLines) {
    const SquareCode code = FirstAlong(board, rank, file, s);
    if (code == queen || code == PieceCode(bySide, kRook)) return true;
  }
  return false;
}

int KingSquare(const Board& board, int side) {
  const SquareCode king = PieceCode(side, kKing);
  for (int square = 1; square <= 64; ++square)
    if (board[square] == king) return square;
  return 0;
}

bool InCheck(const Position& position) {
  const int king = KingSquare(position.board, position.sideToMove);
  return king != 0 && SquareAttacked(position.board, king, 1 - position.sideToMove);
}

namespace {

// Whether a move that fits the piece's movement leaves the mover's king safe; taking the
// other king is never a move.
bool LeavesKingSafe(const Position& position, const ChessMove& move) {
  if (KindOf(position.board[move.to]) == kKing) return false;
  Board after = position.board;
  MoveOnBoard(after, position, move);
  const int king = KingSquare(after, position.sideToMove);
  return king == 0 || !SquareAttacked(after, king, 1 - position.sideToMove);
}

}  // namespace

bool IsLegal(const Position& position, const ChessMove& move) {
  if (!ValidSquare(move.from) || !ValidSquare(move.to) || move.from == move.to) return false;
  const SquareCode code = position.board[move.from];
  if (SideOf(code) != position.sideToMove) return false;
  if (SideOf(position.board[move.to]) == position.sideToMove) return false;
  return Geometry(position, move, code) && LeavesKingSafe(position, move);
}

void PlayMove(Position& position, const ChessMove& move) {
  Board after = position.board;
  MoveOnBoard(after, position, move);
  RecordMove(position, move, after);
}

void RecordMove(Position& position, const ChessMove& move, const Board& after) {
  const bool valid = ValidSquare(move.from) && ValidSquare(move.to);
  const SquareCode code = valid ? position.board[move.from] : kEmpty;
  const bool pawn = KindOf(code) == kPawn;
  const bool capture = valid && (position.board[move.to] != kEmpty ||
                                 (pawn && FileOf(move.from) != FileOf(move.to)));
  if (valid) position.castling &= ~(RightsOfSquare(move.from) | RightsOfSquare(move.to));
  position.castling &= CastlingByPlacement(after);
  position.enPassant = pawn && std::abs(move.to - move.from) == 16 ? (move.from + move.to) / 2 : 0;
  position.halfmoveClock = capture || pawn ? 0 : position.halfmoveClock + 1;
  if (position.sideToMove == 1) ++position.fullmoveNumber;
  position.sideToMove = 1 - position.sideToMove;
  position.board = after;
}

LegalMoves AllLegalMoves(const Position& position) {
  LegalMoves legal;
  ForEachCandidate(position, [&](const ChessMove& move) {
    if (Geometry(position, move, position.board[move.from]) && LeavesKingSafe(position, move))
      legal.moves[static_cast<size_t>(legal.size++)] = move;
  });
  return legal;
}

bool HasLegalMove(const Position& position) {
  // The first legal move ends the search; the candidates are cheap to list again.
  bool found = false;
  ForEachCandidate(position, [&](const ChessMove& move) {
    if (!found && Geometry(position, move, position.board[move.from]) &&
        LeavesKingSafe(position, move))
      found = true;
  });
  return found;
}

Outcome OutcomeOf(const Position& position) {
  if (HasLegalMove(position)) return Outcome::kNone;
  return InCheck(position) ? Outcome::kCheckmate : Outcome::kStalemate;
}

}  // namespace mdx
