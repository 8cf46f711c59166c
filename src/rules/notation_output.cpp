/*
 * Rewrites moveText from one notation into another, using the squares, captureKind, capturedValue
 * and promotionSuffix held in the MoveState. The long, computer, numeric and descriptive forms
 * only build text, so a validation has to fill those fields first and StoreAndShowMove has to
 * follow for the result to reach the entry. The English form instead stores and validates each
 * text it tries. The descriptive form takes its hints from the current text, so running it after
 * the English form keeps them as short as that form found them.
 */
#include "rules/notation_output.h"

#include <array>
#include <string_view>

#include "rules/candidates.h"
#include "rules/legality.h"

namespace mdx {

namespace {

bool IsPieceLetter(char c) { return std::string_view("PRNBQK").find(c) != std::string_view::npos; }
bool IsCastling(std::string_view text) {
  return !text.empty() && (text[0] == 'O' || text[0] == '0');
}
// Has to be tested before assuming the short side, since IsCastling accepts both lengths.
bool IsLongCastling(std::string_view text) {
  return text.starts_with("O-O-O") || text.starts_with("0-0-0");
}
// The piece letter a text starts with, "" for a pawn's file letter.
std::string PieceOf(std::string_view text) {
  return !text.empty() && IsPieceLetter(text[0]) ? std::string(1, text[0]) : std::string();
}
// A rank counted from the mover's side: r for White, 9 - r for Black.
char RelativeRank(int side, int rank) {
  return static_cast<char>('0' + (side == 0 ? rank : 9 - rank));
}
// The computer form without the promotion suffix.
std::string ComputerSquares(const MoveState& move) {
  const std::string_view text = move.moveText;
  if (IsCastling(text)) {
    // Gives '1' for White and '8' for Black, so Black's O-O-O becomes e8c8.
    const char home = static_cast<char>('1' + 7 * move.sideToMove);
    return std::string{'e', home, IsLongCastling(text) ? 'c' : 'g', home};
  }
  return SquareName(move.fromFile, move.fromRank) + SquareName(move.toFile, move.toRank);
}

}  // namespace

void StoreAndShowMove(MoveState& move) {
  if (move.silent) return;
  if (move.entry != nullptr) *move.entry = move.moveText;
  if (move.view != nullptr) move.view->showScoreText(51 + 14 * move.sideToMove, move.moveText);
}

void FormatLongAlgebraic(MoveState& move) {
  if (IsCastling(move.moveText)) return;
  move.moveText = PieceOf(move.moveText) + SquareName(move.fromFile, move.fromRank) +
                  SquareName(move.toFile, move.toRank) + move.promotionSuffix;
}

void FormatComputerAlgebraic(MoveState& move) {
  move.moveText = ComputerSquares(move) + move.promotionSuffix;
}

void FormatNumeric(MoveState& move) {
  std::string text = ComputerSquares(move);
  // 'e' (101) becomes '5' (53), so g1f3 turns into 7163. The suffix is joined afterwards and is
  // never converted.
  for (char& c : text)
    if (IsFileLetter(c)) c = static_cast<char>(c - 48);
  move.moveText = text + move.promotionSuffix;
}

void FormatEnglishAlgebraic(MoveState& move, Board& board) {
  if (IsCastling(move.moveText)) {
    StoreAndShowMove(move);
    ValidateMove(move, board);
    return;
  }
  const std::string piece = PieceOf(move.moveText);
  ScanSquares(move, move.moveText);
  // Kept apart because each ValidateMove below writes the from fields again, and the accepted try
  // must start from this very square.
  const int namedRank = move.fromRank, namedFile = move.fromFile;
  const std::string fileHint(1, static_cast<char>(96 + namedFile));
  const std::string rankHint(1, static_cast<char>(48 + namedRank));
  const std::string tail = SquareName(move.toFile, move.toRank) + move.promotionSuffix;
  const std::array<std::string, 4> tries{piece + tail, piece + fileHint + tail,
                                         piece + rankHint + tail,
                                         piece + fileHint + rankHint + tail};
  const bool effects = move.applyEffects;
  for (const std::string& text : tries) {
    move.moveText = text;
    StoreAndShowMove(move);
    // A trial may be legal for a different piece, so it must leave the board alone; the chosen
    // text is validated once more with the effects on.
    move.applyEffects = false;
    ValidateMove(move, board);
    move.applyEffects = effects;
    if (move.ok() && move.fromRank == namedRank && move.fromFile == namedFile) {
      if (effects) ValidateMove(move, board);
      return;
    }
  }
  // The last try may have been Ok for another square, which must not count as success.
  move.verdict = MoveVerdict::NotOk;
}

void FormatDescriptive(MoveState& move) {
  const std::string_view text = move.moveText;
  if (IsCastling(text)) return;
  const int side = move.sideToMove;
  const bool pawn = PieceOf(text).empty() || text[0] == 'P';
  std::string out = pawn ? "P" : std::string(1, text[0]);
  // The scan overwrites the validated squares with those spelled in the text, where a missing one
  // is 0. The counts then show which hints were written, and the squares are put back at the end.
  const std::array<int, 4> saved{move.fromRank, move.fromFile, move.toRank, move.toFile};
  ScanSquares(move, text);
  const bool twoFiles = move.fileLetterCount > 1, twoRanks = move.digitCount > 1;
  if (twoFiles || twoRanks) {
    out += '/';
    if (twoFiles) {
      out += DescriptiveFileName(move.fromFile);
      // Only a pawn matches. Its file goes in front: ed5 gives "P/K", then "KP", and finally
      // KPxP/Q5.
      if (out.starts_with("P/")) {
        out = DescriptiveFileName(move.fromFile) + "P";
        if (twoRanks) out += '/';
      }
    }
    if (twoRanks) out += RelativeRank(side, move.fromRank);
  }
  if (move.captureKind == 1)
    out += "x" + CapturedPieceTag(move.capturedValue);
  else if (move.captureKind == 2)
    out += "xP/";
  else
    out += '-';
  out += DescriptiveFileName(move.toFile);
  // En passant names the square of the taken pawn, one rank behind the destination: White's ed6
  // gives 5, and Black's ed3 gives 4, which RelativeRank also turns into 5.
  const int rank = move.captureKind == 2 ? move.toRank + (side == 0 ? -1 : 1) : move.toRank;
  out += RelativeRank(side, rank);
  if (move.captureKind == 2) out += "ep";
  out += move.promotionSuffix;
  move.fromRank = saved[0];
  move.fromFile = saved[1];
  move.toRank = saved[2];
  move.toFile = saved[3];
  move.moveText = std::move(out);
}

std::string DescriptiveFileName(int file) {
  static constexpr std::array<std::string_view, 8> kNames{"QR", "QN", "QB", "Q",
                                                          "K",  "KB", "KN", "KR"};
  return file >= 1 && file <= 8 ? std::string(kNames[static_cast<size_t>(file - 1)]) : "";
}

std::string CapturedPieceTag(int value) {
  static constexpr std::array<std::string_view, 6> kTags{"P/", "R/", "N/", "B/", "Q/", ""};
  if (value < 1 || value > 12) return "";
  // Black's values 7..12 fold onto White's 1..6: 11 gives index 4, "Q/".
  return std::string(kTags[static_cast<size_t>((value - 1) % 6)]);
}

}  // namespace mdx
