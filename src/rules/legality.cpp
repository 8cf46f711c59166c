#include "rules/legality.h"

#include <array>
#include <cstdlib>

#include "rules/candidates.h"
#include "rules/pieces.h"

namespace mdx {

namespace {

enum class Movement { kRook, kKnight, kBishop };

constexpr bool OnBoard(int rank, int file) { return Board::IsSquare(rank, file); }
constexpr bool OnBoard(int square) { return Board::IsIndex(square); }
// A non-empty value belonging to side (values below 7 are White).
constexpr bool IsOwn(int side, int value) { return side == 0 ? value < 7 : value > 6; }
constexpr int Sign(int x) { return (x > 0) - (x < 0); }

void SetSquares(MoveState& move) {
  move.fromSquare = SquareIndex(move.fromRank, move.fromFile);
  move.toSquare = SquareIndex(move.toRank, move.toFile);
}

void LoadCandidate(MoveState& move, int square) {
  move.fromRank = RankOf(square);
  move.fromFile = FileOf(square);
}

// Every square strictly between the two (on one line or diagonal) is empty.
bool PathClear(const Board& board, int rank1, int file1, int rank2, int file2) {
  const int dr = Sign(rank2 - rank1), df = Sign(file2 - file1);
  for (int r = rank1 + dr, f = file1 + df; r != rank2 || f != file2; r += dr, f += df)
    if (board.at(r, f) != kEmpty) return false;
  return true;
}

bool GeometryFits(const Board& board, const MoveState& move, Movement movement) {
  const int dr = move.toRank - move.fromRank, df = move.toFile - move.fromFile;
  const bool straight = (dr == 0) != (df == 0);
  const bool diagonal = df != 0 && std::abs(dr) == std::abs(df);
  const auto clear = [&] {
    return PathClear(board, move.fromRank, move.fromFile, move.toRank, move.toFile);
  };
  switch (movement) {
    case Movement::kRook:
      return straight && clear();
    case Movement::kBishop:
      return diagonal && clear();
    case Movement::kKnight:
      return std::abs(dr * df) == 2;
  }
  return false;
}

// Loads each candidate in turn (in square order) and tries it for the destination, marking
// those that cannot go there; returns how many can. The last candidate stays loaded.
int TryCandidates(MoveState& move, const Board& board, Movement movement) {
  move.acceptedCount = 0;
  CandidateList& list = move.candidates;
  for (int i = 0; i < list.size(); ++i) {
    LoadCandidate(move, list.square(i));
    const int before = move.acceptedCount;
    if (GeometryFits(board, move, movement)) CheckDestination(move, board);
    if (move.acceptedCount == before) list.eliminate(i);
  }
  return move.acceptedCount;
}

// Tells apart the candidates that can go by the text's from-square hint (with several, by
// its second character whatever it is); a written hint is honoured even when only one can
// go. Returns how many are left; the last of them is loaded (none left: as before).
int Narrow(MoveState& move, int accepted) {
  if (accepted > 1 || (accepted == 1 && HasFromHint(move))) Disambiguate(move);
  return CountCandidates(move);
}

// Rook, knight, bishop: every piece of the kind is tried for the destination.
void PieceRoutine(MoveState& move, Board& board, int kind, Movement movement) {
  CollectPieces(move, board, PieceCode(move.sideToMove, kind));
  if (move.candidates.size() == 0) return;
  ScanSquares(move, move.moveText);
  if (!HasDestination(move)) return;
  const int left = Narrow(move, TryCandidates(move, board, movement));
  SetSquares(move);
  if (left == 1) move.verdict = MoveVerdict::Ok;
}

// The queen: the queens that go along a line are searched first, then those that go along a
// diagonal, each search told apart on its own. A refused text keeps the squares where the
// search gave up: several left along one line or one diagonal, the last of them; none able
// to go, the last queen tried; one each way, the line queen when the text fits both and the
// diagonal one when it fits neither.
void QueenRoutine(MoveState& move, Board& board) {
  ScanSquares(move, move.moveText);
  if (!HasDestination(move)) return;
  CandidateList& list = move.candidates;
  CollectPieces(move, board, PieceCode(move.sideToMove, kQueen));
  if (list.size() == 0) return;
  struct Search {
    int accepted = 0, left = 0, square = 0;
  };
  // Each search starts from every queen again.
  const auto search = [&](Movement movement) {
    list.reinstateAll();
    Search found;
    found.accepted = TryCandidates(move, board, movement);
    found.left = Narrow(move, found.accepted);
    found.square = SquareIndex(move.fromRank, move.fromFile);
    return found;
  };
  const Search straight = search(Movement::kRook);
  if (straight.left > 1) return SetSquares(move);
  const Search diagonal = search(Movement::kBishop);
  SetSquares(move);
  if (diagonal.left > 1 || straight.left + diagonal.left == 0) return;
  list.clear();
  if (diagonal.left == 1) list.add(diagonal.square);
  if (straight.left == 1) list.add(straight.square);
  // Queens of both kinds left, or several able to go in all, are told apart together, so
  // the verdict is that of one search over every queen.
  if (list.size() == 2 || straight.accepted + diagonal.accepted > 1 || HasFromHint(move))
    Disambiguate(move);
  if (CountCandidates(move) == 1) move.verdict = MoveVerdict::Ok;
  SetSquares(move);
}

// The first king moves (with several, from set-up positions, the first on a written
// from-square).
void KingRoutine(MoveState& move, Board& board) {
  CollectPieces(move, board, PieceCode(move.sideToMove, kKing));
  ScanSquares(move, move.moveText);
  const CandidateList& list = move.candidates;
  if (list.size() == 0) return;
  LoadCandidate(move, list.square(0));
  if (!HasDestination(move)) return;
  if (HasFromHint(move)) {
    Disambiguate(move);
    int named = 0;
    for (int i = 0; i < list.size() && named == 0; ++i)
      if (!list.eliminated(i)) named = list.square(i);
    if (named == 0) return;
    LoadCandidate(move, named);
  }
  move.acceptedCount = 0;
  CheckDestination(move, board);
  SetSquares(move);
  if (move.acceptedCount == 1 && std::abs(move.toRank - move.fromRank) <= 1 &&
      std::abs(move.toFile - move.fromFile) <= 1)
    move.verdict = MoveVerdict::Ok;
}

void CastlingRoutine(MoveState& move, Board& board) {
  const int side = move.sideToMove;
  const int home = side == 0 ? 1 : 8;
  const std::string_view text = move.moveText;
  const bool queenSide = text.starts_with("O-O-O") || text.starts_with("0-0-0");
  const SquareCode king = PieceCode(side, kKing);
  if (board.at(home, 5) != king) return;
  static constexpr std::array<int, 2> kKingSideGap{6, 7};
  static constexpr std::array<int, 3> kQueenSideGap{4, 3, 2};
  if (queenSide) {
    for (int f : kQueenSideGap)
      if (board.at(home, f) != kEmpty) return;
  } else {
    for (int f : kKingSideGap)
      if (board.at(home, f) != kEmpty) return;
  }
  const int corner = queenSide ? 1 : 8;
  if (board.at(home, corner) != PieceCode(side, kRook)) return;
  move.verdict = MoveVerdict::Ok;
  const int kingTo = queenSide ? 3 : 7;
  if (move.applyEffects) {
    board[SquareIndex(home, 5)] = kEmpty;
    board[SquareIndex(home, kingTo)] = king;
    move.draw(home, kingTo, king);
    move.draw(home, 5, kEmpty);
  }
  move.fromRank = move.toRank = home;
  move.fromFile = corner;
  move.toFile = queenSide ? 4 : 6;
  SetSquares(move);
}

// A pawn reaching the last rank needs a suffix naming a rook, knight, bishop or queen.
void Promote(MoveState& move, Board& board) {
  move.verdict = MoveVerdict::NotOk;
  const char letter = move.promotionSuffix.size() >= 2 ? move.promotionSuffix[1] : '\0';
  static constexpr std::string_view kLetters = "RNBQ";
  const size_t at = kLetters.find(letter);
  if (letter == '\0' || at == std::string_view::npos) return;
  move.verdict = MoveVerdict::Ok;
  if (move.applyEffects)
    board[move.fromSquare] = PieceCode(move.sideToMove, kRook + static_cast<int>(at));
}

// A pawn capture written with files only (ed, exd): the rank is found from the pieces it
// could take, then written into the text. False when there is nothing to take.
bool FindCaptureRank(MoveState& move, const std::array<int, 8>& pawnRanks, int pawnCount,
                     const Board& board) {
  MDX_RULES_EXPECT(pawnCount >= 0 && pawnCount <= static_cast<int>(pawnRanks.size()));
  const int side = move.sideToMove;
  const int low = side == 0 ? 7 : 1, high = side == 0 ? 11 : 5;
  move.toRank = 0;
  for (int i = 0; i < pawnCount; ++i) {
    const int p = pawnRanks[static_cast<size_t>(i)];
    for (int q = 1; q <= 8; ++q) {
      const int v = CodeValue(board.at(q, move.toFile));
      if (v < low || v > high) continue;
      if (std::abs(p - q) == 1) move.toRank = q;
      if (p == q) {
        const int behind = side == 0 ? q + 1 : q - 1;
        if (behind >= 1 && behind <= 8) move.toRank = behind;
      }
    }
  }
  if (move.toRank == 0) return false;
  std::string text = move.moveText;
  const size_t position = text.size() > 1 && IsCaptureSign(text[1]) ? 4 : 3;
  if (text.size() < position) text.resize(position, ' ');
  text.insert(position - 1, 1, static_cast<char>('0' + move.toRank));
  if (move.entry != nullptr && !move.silent && *move.entry == move.moveText) *move.entry = text;
  move.moveText = std::move(text);
  return true;
}

void PawnRoutine(MoveState& move, Board& board) {
  const int side = move.sideToMove;
  const SquareCode pawn = PieceCode(side, kPawn);
  ScanSquares(move, move.moveText);
  if (move.fromFile == 0) return;
  const int writtenFromRank = move.digitCount > 1 ? move.fromRank : 0;
  std::array<int, 8> ranks{};
  int count = 0;
  for (int r = 1; r <= 8; ++r)
    if (board.at(r, move.fromFile) == pawn) ranks[static_cast<size_t>(count++)] = r;
  if (move.toRank == 0 && !FindCaptureRank(move, ranks, count, board)) return;
  if (count > 1) {
    int r = side == 0 ? move.toRank - 1 : move.toRank + 1;
    if (side == 0 && r == 3 && board.at(3, move.fromFile) == kEmpty) r = 2;
    if (side == 1 && r == 6 && board.at(6, move.fromFile) == kEmpty) r = 7;
    count = OnBoard(r, move.fromFile) && board.at(r, move.fromFile) == pawn ? 1 : 0;
    ranks[0] = r;
  }
  if (count == 0) return;
  move.fromRank = ranks[0];
  SetSquares(move);
  if (writtenFromRank != 0 && writtenFromRank != move.fromRank) return;

  const int from = move.fromSquare, to = move.toSquare;
  const int forward = side == 0 ? 8 : -8;
  const SquareCode enemyPawn = PieceCode(1 - side, kPawn);
  int victim = 0;
  if (move.toFile != move.fromFile && board[to] == kEmpty && OnBoard(to - forward) &&
      board[to - forward] == enemyPawn)
    victim = to - forward;
  if (!KingIsSafe(board, side, from, to, victim)) return;

  const int lastRank = side == 0 ? 8 : 1;
  if (move.toFile == move.fromFile) {
    const int d = (move.toRank - move.fromRank) * (side == 0 ? 1 : -1);
    if (!OnBoard(from + forward) || board[from + forward] != kEmpty) return;
    if (d == 2) {
      if (move.fromRank == (side == 0 ? 2 : 7) && board[from + 2 * forward] == kEmpty)
        move.verdict = MoveVerdict::Ok;
    } else if (d == 1) {
      move.verdict = MoveVerdict::Ok;
      if (move.toRank == lastRank) Promote(move, board);
    }
    return;
  }
  if (std::abs(move.fromFile - move.toFile) * (move.toRank - move.fromRank) != (side == 0 ? 1 : -1))
    return;
  const int v = CodeValue(board[to]);
  if (v != 0) {
    // The opposing king is never taken, by a pawn no more than by a piece.
    if (IsOwn(side, v) || v == 6 * (1 - side) + kKing) return;
    move.verdict = MoveVerdict::Ok;
    move.captureKind = 1;
    move.capturedValue = v;
    if (move.toRank == lastRank) Promote(move, board);
    return;
  }
  if (move.fromRank != (side == 0 ? 5 : 4) || victim == 0) return;
  move.verdict = MoveVerdict::Ok;
  move.captureKind = 2;
  move.capturedValue = CodeValue(enemyPawn);
  if (move.applyEffects) {
    board[victim] = kEmpty;
    move.draw(RankOf(victim), FileOf(victim), kEmpty);
  }
}

// The routine for the first character of the text (case counts); none: refused.
void Dispatch(MoveState& move, Board& board) {
  if (move.moveText.empty()) return;
  const char first = move.moveText[0];
  if (first >= 'a' && first <= 'i') return PawnRoutine(move, board);
  switch (first) {
    case 'R':
      return PieceRoutine(move, board, kRook, Movement::kRook);
    case 'N':
      return PieceRoutine(move, board, kKnight, Movement::kKnight);
    case 'B':
      return PieceRoutine(move, board, kBishop, Movement::kBishop);
    case 'Q':
      return QueenRoutine(move, board);
    case 'K':
      return KingRoutine(move, board);
    case 'O':
    case '0':
      return CastlingRoutine(move, board);
    default:
      return;
  }
}

}  // namespace

void CheckDestination(MoveState& move, const Board& board) {
  SetSquares(move);
  const int side = move.sideToMove;
  if (!KingIsSafe(board, side, move.fromSquare, move.toSquare)) return;
  const int v = CodeValue(board[move.toSquare]);
  if (v == 6 * (1 - side) + kKing) return;
  if (v != 0) {
    if (IsOwn(side, v)) return;
    move.captureKind = 1;
    move.capturedValue = v;
  } else {
    const std::string_view text = move.moveText;
    if ((text.size() > 1 && IsCaptureSign(text[1])) || (text.size() > 2 && IsCaptureSign(text[2])))
      return;
  }
  ++move.acceptedCount;
}

bool KingIsSafe(const Board& board, int side, int from, int to, int enPassantVictim) {
  if (!OnBoard(from) || !OnBoard(to)) return false;
  // The board after the move, read through the original: the piece on from stands on to.
  const SquareCode moving = board[from];
  const auto trialAt = [&](int square) {
    if (square == from || square == enPassantVictim) return kEmpty;
    return square == to ? moving : board[square];
  };
  const SquareCode king = PieceCode(side, kKing);
  int kingSquare = 0;
  for (int s = 1; s <= 64 && kingSquare == 0; ++s)
    if (trialAt(s) == king) kingSquare = s;
  if (kingSquare == 0) return true;
  const int R = RankOf(kingSquare), F = FileOf(kingSquare);
  const int enemy = 1 - side;
  const auto holds = [&](int r, int f, int kind) {
    return OnBoard(r, f) && trialAt(SquareIndex(r, f)) == PieceCode(enemy, kind);
  };
  static constexpr std::array<std::array<int, 2>, 8> kKnightSteps{
      {{2, -1}, {2, 1}, {1, -2}, {1, 2}, {-1, -2}, {-1, 2}, {-2, -1}, {-2, 1}}};
  for (const auto& [dr, df] : kKnightSteps)
    if (holds(R + dr, F + df, kKnight)) return false;
  const int pawnRank = side == 0 ? R + 1 : R - 1;
  if (holds(pawnRank, F - 1, kPawn) || holds(pawnRank, F + 1, kPawn)) return false;
  // The first occupied square along each ray, if it holds a slider that moves that way.
  const auto rayAttacked = [&](int dr, int df, int slider) {
    int r = R + dr, f = F + df;
    while (OnBoard(r, f) && trialAt(SquareIndex(r, f)) == kEmpty) r += dr, f += df;
    return holds(r, f, slider) || holds(r, f, kQueen);
  };
  static constexpr std::array<std::array<int, 2>, 4> kDiagonals{
      {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
  static constexpr std::array<std::array<int, 2>, 4> kLines{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
  for (const auto& [dr, df] : kDiagonals)
    if (rayAttacked(dr, df, kBishop)) return false;
  for (const auto& [dr, df] : kLines)
    if (rayAttacked(dr, df, kRook)) return false;
  return true;
}

void ValidateMove(MoveState& move, Board& board) {
  // An accepted move carries its own capture (none for a quiet move). A refused one keeps a
  // capture its search met on the way (a piece that could take, a pawn taking onto the last
  // rank without a suffix), else what was known before: an "ep" mark in the text, a capture
  // an earlier trial met. Its translation then still shows the capture that was meant.
  const int carriedKind = move.captureKind, carriedValue = move.capturedValue;
  move.verdict = MoveVerdict::NotOk;
  move.captureKind = 0;
  move.capturedValue = 0;
  Dispatch(move, board);
  if (!move.ok() && move.captureKind == 0) {
    move.captureKind = carriedKind;
    move.capturedValue = carriedValue;
  }
}

}  // namespace mdx
