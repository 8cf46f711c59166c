/*
 * Narrows down which piece a written move means. ScanSquares reads the squares from the text,
 * CollectPieces lists the squares holding the piece, Disambiguate strikes out those the text
 * excludes, and CountCandidates counts the rest and loads the from-square.
 */
#include "rules/candidates.h"

namespace mdx {

namespace {

int CharAt(std::string_view text, size_t i) {
  // Positions past the end read as 0, which matches no letter or digit, so lookahead needs no
  // length test.
  return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}

}  // namespace

bool IsEnPassantMarkAt(std::string_view text, size_t i) {
  if (CharAt(text, i) != 'e') return false;
  return CharAt(text, i + 1) == 'p' || (CharAt(text, i + 1) == '.' && CharAt(text, i + 2) == 'p');
}

// In "exd6ep" the first e gives fromFile 5, d gives toFile 4 and 6 fills both ranks; the last e is
// skipped as part of the mark. That leaves two file letters and one digit.
void ScanSquares(MoveState& move, std::string_view text) {
  move.fromRank = move.fromFile = move.toRank = move.toFile = 0;
  move.digitCount = move.fileLetterCount = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsRankDigit(c)) {
      move.toRank = c - '0';
      ++move.digitCount;
      if (move.fromRank == 0) move.fromRank = move.toRank;
    } else if (IsFileLetter(c) && !IsEnPassantMarkAt(text, i)) {
      move.toFile = c - 'a' + 1;
      ++move.fileLetterCount;
      if (move.fromFile == 0) move.fromFile = move.toFile;
    }
  }
  if (!HasDestination(move)) move.acceptedCount = 0;
}

namespace {

void Collect(CandidateList& list, const Board& board, SquareCode code) {
  list.clear();
  for (int square = 1; square <= 64; ++square)
    if (board[square] == code) list.add(square);
}

}  // namespace

CandidateList CollectSquares(const Board& board, SquareCode code) {
  CandidateList list;
  Collect(list, board, code);
  return list;
}

void CollectPieces(MoveState& move, const Board& board, SquareCode code) {
  Collect(move.candidates, board, code);
  move.acceptedCount = move.candidates.size();
}

int CountCandidates(MoveState& move) { return CountCandidates(move, move.candidates); }

int CountCandidates(MoveState& move, const CandidateList& list) {
  int count = 0;
  for (int i = 0; i < list.size(); ++i) {
    if (list.eliminated(i)) continue;
    ++count;
    move.fromRank = RankOf(list.square(i));
    move.fromFile = FileOf(list.square(i));
  }
  move.acceptedCount = count;
  return count;
}

void Disambiguate(MoveState& move) {
  const int second = CharAt(move.moveText, 1);
  const int third = CharAt(move.moveText, 2);
  int fileHint = 0, rankHint = 0;
  bool byFile = false, byRank = false;
  // Character codes above '8' count as letters: 'b' is 98, giving file 98 - 96 = 2. A missing
  // second character reads as 0 and becomes rank -48, which eliminates the whole list.
  if (second - 48 > 8) {
    fileHint = second - 96;
    byFile = true;
    if (IsRankDigit(static_cast<char>(third))) {
      rankHint = third - 48;
      byRank = true;
    }
  } else {
    rankHint = second - 48;
    byRank = true;
  }
  CandidateList& list = move.candidates;
  for (int i = 0; i < list.size(); ++i) {
    const int square = list.square(i);
    const bool fileMiss = byFile && FileOf(square) != fileHint;
    const bool rankMiss = byRank && RankOf(square) != rankHint;
    // The entry is only marked, so indexes stay valid during the loop; acceptedCount is stale
    // until CountCandidates runs.
    if (fileMiss || rankMiss) list.eliminate(i);
  }
}

}  // namespace mdx
