#pragma once
// Reading squares out of a move text and the candidate list of pieces that may be moving.

#include <string_view>

#include "rules/board.h"
#include "rules/move_state.h"

namespace mdx {

// Character classes of move texts.
constexpr bool IsFileLetter(char c) { return c >= 'a' && c <= 'h'; }
constexpr bool IsRankDigit(char c) { return c >= '1' && c <= '8'; }
// Upper-case letters strictly between "A" and "Z", the letters of piece names.
constexpr bool IsNameLetter(char c) { return c > 'A' && c < 'Z'; }
constexpr bool IsCaptureSign(char c) { return c == 'x' || c == '*' || c == ':'; }
// The en passant mark: "ep" or "e.p" starting at position i.
bool IsEnPassantMarkAt(std::string_view text, size_t i);

// Scans text for rank digits and file letters (the "e" of an en passant mark is none): the
// first digit and letter give fromRank/fromFile, the last ones toRank/toFile; counts them.
// Without a destination, acceptedCount is set to 0.
void ScanSquares(MoveState& move, std::string_view text);
inline bool HasDestination(const MoveState& move) { return move.toRank > 0 && move.toFile > 0; }
// A from-square hint is written when the text holds two file letters or two rank digits.
inline bool HasFromHint(const MoveState& move) {
  return move.fileLetterCount > 1 || move.digitCount > 1;
}

// The squares holding exactly code, in ascending order.
CandidateList CollectSquares(const Board& board, SquareCode code);
// The candidate list of move becomes CollectSquares; acceptedCount their number.
void CollectPieces(MoveState& move, const Board& board, SquareCode code);
// Number of candidates not eliminated; each is loaded in turn into fromRank/fromFile, so the
// from-square is the last one left (with none left, the fields keep what they held).
// acceptedCount takes the number.
int CountCandidates(MoveState& move);
// The same over another list (the pieces a descriptive capture may take).
int CountCandidates(MoveState& move, const CandidateList& list);
// Eliminates candidates by the second and third characters of moveText: a file letter and a
// rank digit name one square; a letter alone a file, anything else a rank (so "x" or "-"
// matches nothing).
void Disambiguate(MoveState& move);

}  // namespace mdx
