/*
 * Decides which chess moves are legal and what a move does to the position. A move must first fit
 * its piece's movement (Geometry), then is played on a copy of the board to see whether the
 * mover's king is attacked. IsLegal does this for one given move, while AllLegalMoves and
 * HasLegalMove do it for generated candidates. SquareAttacked serves the check, castling and king
 * safety tests alike, looking outward from the square through tables built at compile time.
 * GivesCheck needs the position as it was before the move, so it has to run before RecordMove or
 * PlayMove changes it.
 */
#include "rules/chess_position.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>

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

// For each square: the squares a knight or a king reaches from it, and the squares of the
// eight rays (the four diagonals first, then the four lines), nearest first.
struct AttackTables {
  // Row 0 is unused, so a square number indexes directly. Eight targets are the most a knight or
  // king can have, and seven squares the longest ray.
  std::array<std::array<int, 8>, 65> knight{}, king{};
  // The number of filled entries in the matching row. The rest stay 0, which is no square, so
  // loops must stop at the count: a knight on a1 has two, 18 (b3) and 11 (c2).
  std::array<int, 65> knights{}, kings{};
  std::array<std::array<std::array<int, 7>, 8>, 65> ray{};
  std::array<std::array<int, 8>, 65> rayLength{};
};

constexpr AttackTables MakeAttackTables() {
  AttackTables t;
  for (int square = 1; square <= 64; ++square) {
    const auto at = static_cast<size_t>(square);
    const int rank = RankOf(square), file = FileOf(square);
    for (Step s : kKnightSteps)
      if (OnBoard(rank + s.ranks, file + s.files))
        t.knight[at][static_cast<size_t>(t.knights[at]++)] =
            SquareIndex(rank + s.ranks, file + s.files);
    for (Step s : kKingSteps)
      if (OnBoard(rank + s.ranks, file + s.files))
        t.king[at][static_cast<size_t>(t.kings[at]++)] =
            SquareIndex(rank + s.ranks, file + s.files);
    for (size_t dir = 0; dir < 8; ++dir) {
      // Directions 0 to 3 are diagonals and 4 to 7 lines. SquareAttacked and PiecesReaching choose
      // bishop or rook by this split, so the order must not change.
      const Step s = dir < 4 ? kDiagonals[dir] : kLines[dir - 4];
      for (int r = rank + s.ranks, f = file + s.files; OnBoard(r, f); r += s.ranks, f += s.files)
        t.ray[at][dir][static_cast<size_t>(t.rayLength[at][dir]++)] = SquareIndex(r, f);
    }
  }
  return t;
}

constexpr AttackTables kAttacks = MakeAttackTables();

// The rights a king or rook standing on square gives up when it moves or is taken there.
unsigned RightsOfSquare(int square) {
  // The caller joins the results for both ends of a move: a rook going from h1 to take on h8 ends
  // the king-side right of White and of Black.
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

// Whether every square strictly between from and to (on one line or diagonal) is empty.
bool PathClear(const Board& board, int from, int to) {
  const int dr = RankOf(to) - RankOf(from), df = FileOf(to) - FileOf(from);
  const int sr = (dr > 0) - (dr < 0), sf = (df > 0) - (df < 0);
  // The walk stops only on meeting the target, so both squares must share a line or diagonal;
  // callers test that first. From a1 to d4 it looks at b2 and c3, and for neighbouring squares at
  // nothing.
  for (int r = RankOf(from) + sr, f = FileOf(from) + sf; r != RankOf(to) || f != FileOf(to);
       r += sr, f += sf)
    if (board.at(r, f) != kEmpty) return false;
  return true;
}

// The castling a king move from -> to is, as its right bit; 0 when it is no castling.
unsigned CastlingOfMove(const Position& position, const ChessMove& move) {
  const int side = position.sideToMove;
  // Only the squares are compared, not the piece: the caller has already found a king making more
  // than a single step.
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
  // The right alone is not enough, because the castling bits and the board are separate fields and
  // may disagree.
  if (board.at(home, 5) != PieceCode(side, kKing) ||
      board.at(home, rookFile) != PieceCode(side, kRook))
    return false;
  // On the queen side this covers files 2 to 4: the b-file must be empty for the rook, although
  // the king does not cross it.
  for (int f = kingSide ? 6 : 2; f <= (kingSide ? 7 : 4); ++f)
    if (board.at(home, f) != kEmpty) return false;
  // Only the king's start and the square it passes are tested here. The square it lands on is left
  // to LeavesKingSafe, which runs after Geometry.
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
  // A pawn reaching the last rank must name a piece from rook to queen, and no other move may name
  // one. A pawn move to e8 with promotion 0 is therefore refused.
  if (promotes != (move.promotion >= kRook && move.promotion <= kQueen)) return false;
  if (!promotes && move.promotion != 0) return false;
  switch (KindOf(code)) {
    case kPawn: {
      const int forward = side == 0 ? 1 : -1;
      if (df == 0) {
        if (target != kEmpty) return false;
        if (dr == forward) return true;
        const int startRank = side == 0 ? 2 : 7;
        // For e2 to e4 the squares are 13 and 29, and the one between, 21, must be empty too; the
        // target was tested above.
        return dr == 2 * forward && RankOf(move.from) == startRank &&
               board[move.from + 8 * forward] == kEmpty;
      }
      if (std::abs(df) != 1 || dr != forward) return false;
      // Whose piece stands there is not asked: IsLegal and ForEachCandidate have already turned
      // away targets held by the mover's own side.
      if (target != kEmpty) return true;
      // The pawn to be taken must really stand behind the target: for White going to d6 (44), a
      // Black pawn on d5 (36). With enPassant 0 nothing matches, since squares start at 1.
      return move.to == position.enPassant &&
             board[move.to - 8 * forward] == PieceCode(1 - side, kPawn);
    }
    case kKnight:
      // Only one step by two gives a product of 2 here, so no separate test of the two distances
      // is needed.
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
  // This has to come before the pawn is put down, because an empty target is what tells en passant
  // from an ordinary capture. The pawn removed is one rank behind the target.
  if (KindOf(code) == kPawn && move.to == position.enPassant &&
      FileOf(move.to) != FileOf(move.from) && board[move.to] == kEmpty)
    board[move.to + (side == 0 ? -8 : 8)] = kEmpty;
  // A king moving two files is castling, so the rook goes along: from h to f or from a to d. It is
  // copied before its corner is cleared.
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
// only when allowed), promotions once for each new piece, until add returns true.
template <class Add>
void ForEachCandidate(const Position& position, Add add) {
  const Board& board = position.board;
  const int side = position.sideToMove;
  bool stop = false;
  for (int from = 1; from <= 64 && !stop; ++from) {
    const SquareCode code = board[from];
    if (SideOf(code) != side) continue;
    const int rank = RankOf(from), file = FileOf(from);
    const auto tryTo = [&](int r, int f) {
      // Once add has asked to stop, the remaining calls return here, so the loops around may run
      // out without offering another move.
      if (stop || !OnBoard(r, f) || SideOf(board.at(r, f)) == side) return;
      const int to = SquareIndex(r, f);
      if (KindOf(code) == kPawn && r == (side == 0 ? 8 : 1)) {
        // Queen first, so a search that stops at the first legal move meets the queen promotion
        // before the lesser ones.
        for (int kind = kQueen; kind >= kRook && !stop; --kind)
          stop = add(ChessMove{from, to, kind});
      } else {
        stop = add(ChessMove{from, to, 0});
      }
    };
    const auto slide = [&](Step step) {
      for (int r = rank + step.ranks, f = file + step.files; OnBoard(r, f);
           r += step.ranks, f += step.files) {
        // Offered before the test for a blocker, so that the first occupied square is included as
        // a capture.
        tryTo(r, f);
        if (board.at(r, f) != kEmpty) break;
      }
    };
    switch (KindOf(code)) {
      case kPawn: {
        const int forward = side == 0 ? 1 : -1;
        // These are offered whatever stands on them, and the double step below from any rank.
        // Callers must pass each candidate through Geometry, which drops pushes into a piece and
        // diagonal steps that take nothing.
        for (int df = -1; df <= 1; ++df) tryTo(rank + forward, file + df);
        tryTo(rank + 2 * forward, file);
        break;
      }
      case kKnight:
        for (Step s : kKnightSteps) tryTo(rank + s.ranks, file + s.files);
        break;
      case kKing:
        for (Step s : kKingSteps) tryTo(rank + s.ranks, file + s.files);
        // Both castlings are offered from the king's home square on position alone; Geometry then
        // asks CastlingAllowed.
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
    // A king away from its home square rules out both rights, whatever the rooks do.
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
  // A board carries no history, so a king and rook on their home squares are taken as never having
  // moved.
  position.castling = CastlingByPlacement(board);
  return position;
}

bool PlausibleEnPassant(const Board& board, int square, int sideToMove) {
  if (!ValidSquare(square)) return false;
  const int rank = RankOf(square), file = FileOf(square);
  // The square must look just passed over. With White to move and d6 given, d6 and d7 must be
  // empty and a Black pawn must stand on d5.
  if (rank != (sideToMove == 0 ? 6 : 3)) return false;
  const int pawnRank = sideToMove == 0 ? 5 : 4, startRank = sideToMove == 0 ? 7 : 2;
  return board[square] == kEmpty && board.at(startRank, file) == kEmpty &&
         board.at(pawnRank, file) == PieceCode(1 - sideToMove, kPawn);
}

bool SquareAttacked(const Board& board, int square, int bySide) {
  if (!ValidSquare(square)) return false;
  const auto at = static_cast<size_t>(square);
  // Knight and king moves work the same in both directions, so the squares they reach from here
  // are also those they could attack from.
  const SquareCode knight = PieceCode(bySide, kKnight), king = PieceCode(bySide, kKing);
  for (int i = 0; i < kAttacks.knights[at]; ++i)
    if (board[kAttacks.knight[at][static_cast<size_t>(i)]] == knight) return true;
  for (int i = 0; i < kAttacks.kings[at]; ++i)
    if (board[kAttacks.king[at][static_cast<size_t>(i)]] == king) return true;
  // A pawn attacks from one rank behind the square, seen from its own side.
  const int rank = RankOf(square), file = FileOf(square);
  const int pawnRank = rank + (bySide == 0 ? -1 : 1);
  for (int df : {-1, 1})
    if (OnBoard(pawnRank, file + df) && board.at(pawnRank, file + df) == PieceCode(bySide, kPawn))
      return true;
  const SquareCode queen = PieceCode(bySide, kQueen);
  for (size_t dir = 0; dir < 8; ++dir) {
    const SquareCode slider = PieceCode(bySide, dir < 4 ? kBishop : kRook);
    const auto& ray = kAttacks.ray[at][dir];
    for (int i = 0; i < kAttacks.rayLength[at][dir]; ++i) {
      const SquareCode code = board[ray[static_cast<size_t>(i)]];
      if (code == kEmpty) continue;
      // The first piece on the ray settles it: a queen or the slider of that direction attacks,
      // and anything else blocks whatever is behind it.
      if (code == queen || code == slider) return true;
      break;
    }
  }
  return false;
}

namespace {

// Whether the piece on from reaches to by its own movement on board (a pawn by capturing).
bool Reaches(const Board& board, int from, int to) {
  const SquareCode code = board[from];
  const int dr = RankOf(to) - RankOf(from), df = FileOf(to) - FileOf(from);
  switch (KindOf(code)) {
    case kPawn:
      return std::abs(df) == 1 && dr == (SideOf(code) == 0 ? 1 : -1);
    case kKnight:
      return std::abs(dr * df) == 2;
    case kKing:
      return std::abs(dr) <= 1 && std::abs(df) <= 1 && (dr != 0 || df != 0);
    case kBishop:
      return std::abs(dr) == std::abs(df) && dr != 0 && PathClear(board, from, to);
    case kRook:
      return (dr == 0) != (df == 0) && PathClear(board, from, to);
    case kQueen:
      return ((dr == 0) != (df == 0) || (std::abs(dr) == std::abs(df) && dr != 0)) &&
             PathClear(board, from, to);
    default:
      return false;
  }
}

}  // namespace

bool GivesCheck(const Position& position, const ChessMove& move, const Board& after) {
  const int side = position.sideToMove;
  const int king = KingSquare(after, 1 - side);
  // Boards without the other king are accepted and simply give no check.
  if (king == 0) return false;
  const SquareCode code = position.board[move.from];
  const int df = FileOf(move.to) - FileOf(move.from);
  // Castling, en passant and promotion change more than the moving piece's two squares.
  const bool special = move.promotion != 0 || (KindOf(code) == kKing && std::abs(df) == 2) ||
                       (KindOf(code) == kPawn && df != 0 && position.board[move.to] == kEmpty);
  // The full attack test on the new board catches, for example, the castled rook giving check.
  if (special) return SquareAttacked(after, king, side);
  // For other moves only two sources of check remain: the moved piece itself, or a line it has
  // opened, which is followed below.
  if (Reaches(after, move.to, king)) return true;
  // A line from the king through the square the piece left, opened by the move.
  const int dr = RankOf(move.from) - RankOf(king), dfk = FileOf(move.from) - FileOf(king);
  const bool line = dr == 0 || dfk == 0;
  if (!line && std::abs(dr) != std::abs(dfk)) return false;
  // With the king on e8 and a bishop leaving e4 for h7, the step is one rank down; the walk passes
  // the emptied e4 and finds a rook on e1, which is check.
  const Step step{(dr > 0) - (dr < 0), (dfk > 0) - (dfk < 0)};
  for (int r = RankOf(king) + step.ranks, f = FileOf(king) + step.files; OnBoard(r, f);
       r += step.ranks, f += step.files) {
    const SquareCode found = after.at(r, f);
    if (found == kEmpty) continue;
    // The nearest piece decides, and it must be a queen or the slider suited to the direction. A
    // pawn that only advanced on the king's file is found here and gives no check.
    return found == PieceCode(side, kQueen) || found == PieceCode(side, line ? kRook : kBishop);
  }
  return false;
}

SquareList PiecesReaching(const Board& board, int square, SquareCode code) {
  SquareList list;
  if (!ValidSquare(square)) return list;
  const auto at = static_cast<size_t>(square);
  // One piece at most is added per ray or knight square, so the list never exceeds eight. Pawns
  // and kings are not looked for and give an empty list.
  const auto add = [&](int from) { list.squares[static_cast<size_t>(list.size++)] = from; };
  const int kind = KindOf(code);
  if (kind == kKnight) {
    for (int i = 0; i < kAttacks.knights[at]; ++i)
      if (board[kAttacks.knight[at][static_cast<size_t>(i)]] == code)
        add(kAttacks.knight[at][static_cast<size_t>(i)]);
  } else if (kind == kBishop || kind == kRook || kind == kQueen) {
    // A rook starts at direction 4, a bishop ends before it, and a queen takes all eight.
    for (size_t dir = kind == kRook ? 4 : 0; dir < (kind == kBishop ? 4u : 8u); ++dir) {
      const auto& ray = kAttacks.ray[at][dir];
      for (int i = 0; i < kAttacks.rayLength[at][dir]; ++i) {
        const SquareCode found = board[ray[static_cast<size_t>(i)]];
        if (found == kEmpty) continue;
        if (found == code) add(ray[static_cast<size_t>(i)]);
        break;
      }
    }
  }
  // Rays deliver squares by direction, so they are sorted to give ascending order.
  if (list.size > 1) std::sort(list.squares.begin(), list.squares.begin() + list.size);
  return list;
}

int KingSquare(const Board& board, int side) {
  // The board is its 64 codes, square 1 first: searched as one block of bytes.
  static_assert(sizeof(Board) == 64 && std::is_trivially_copyable_v<Board>);
  SquareCode squares[64];
  std::memcpy(squares, &board, sizeof squares);
  const void* found = std::memchr(squares, PieceCode(side, kKing), sizeof squares);
  // Offsets count from 0 and squares from 1: a king on e1 is found at offset 4 and returned as 5.
  // 0 means no such king, and callers must test for it before using the square.
  return found == nullptr ? 0
                          : static_cast<int>(static_cast<const SquareCode*>(found) - squares) + 1;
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
  // Trying the move on a copy also covers pins and en passant captures that open a line to the
  // king.
  Board after = position.board;
  MoveOnBoard(after, position, move);
  const int king = KingSquare(after, position.sideToMove);
  // A side without a king has nothing to expose, so its moves pass.
  return king == 0 || !SquareAttacked(after, king, 1 - position.sideToMove);
}

}  // namespace

bool IsLegal(const Position& position, const ChessMove& move) {
  // The range test comes first because reading the board requires squares 1 to 64.
  if (!ValidSquare(move.from) || !ValidSquare(move.to) || move.from == move.to) return false;
  const SquareCode code = position.board[move.from];
  if (SideOf(code) != position.sideToMove) return false;
  if (SideOf(position.board[move.to]) == position.sideToMove) return false;
  return Geometry(position, move, code) && LeavesKingSafe(position, move);
}

Board BoardAfter(const Position& position, const ChessMove& move) {
  Board after = position.board;
  MoveOnBoard(after, position, move);
  return after;
}

void PlayMove(Position& position, const ChessMove& move) {
  RecordMove(position, move, BoardAfter(position, move));
}

void RecordMove(Position& position, const ChessMove& move, const Board& after) {
  // With a square off the board nothing is read from it and no right is lost, yet the turn still
  // passes and the given board is stored.
  const bool valid = ValidSquare(move.from) && ValidSquare(move.to);
  const SquareCode code = valid ? position.board[move.from] : kEmpty;
  const bool pawn = KindOf(code) == kPawn;
  // The change of file makes en passant count as a capture although its target square is empty.
  const bool capture = valid && (position.board[move.to] != kEmpty ||
                                 (pawn && FileOf(move.from) != FileOf(move.to)));
  // A right goes when its king or rook leaves its square or is taken there.
  if (valid && position.castling != 0)
    position.castling &= ~(RightsOfSquare(move.from) | RightsOfSquare(move.to));
  // A double step is 16 squares: 13 to 29 (e2 to e4) leaves 21, e3. It is set whether or not an
  // enemy pawn can use it, and any other move clears it.
  position.enPassant = pawn && std::abs(move.to - move.from) == 16 ? (move.from + move.to) / 2 : 0;
  position.halfmoveClock = capture || pawn ? 0 : position.halfmoveClock + 1;
  // The number rises after Black's move, so this must be read before the side changes on the next
  // line.
  if (position.sideToMove == 1) ++position.fullmoveNumber;
  position.sideToMove = 1 - position.sideToMove;
  // Stored last, since the tests above read the board as it was before the move.
  position.board = after;
}

LegalMoves AllLegalMoves(const Position& position) {
  LegalMoves legal;
  ForEachCandidate(position, [&](const ChessMove& move) {
    if (Geometry(position, move, position.board[move.from]) && LeavesKingSafe(position, move))
      legal.moves[static_cast<size_t>(legal.size++)] = move;
    // Returning false keeps the walk going, so the list is complete, ordered by from-square.
    return false;
  });
  return legal;
}

bool HasLegalMove(const Position& position) {
  // The first legal move ends the search.
  bool found = false;
  ForEachCandidate(position, [&](const ChessMove& move) {
    found = Geometry(position, move, position.board[move.from]) && LeavesKingSafe(position, move);
    return found;
  });
  return found;
}

Outcome OutcomeOf(const Position& position) {
  // The search for a move comes first: being in check is no outcome while a move remains. Without
  // a king and without moves the result is stalemate.
  if (HasLegalMove(position)) return Outcome::kNone;
  return InCheck(position) ? Outcome::kCheckmate : Outcome::kStalemate;
}

}  // namespace mdx
