/*
 * Finds what each side has lost by starting from a full set and striking out one letter for each
 * piece still on the 64 squares. What remains of White's set is printed as Black's captures, and
 * the reverse.
 */
#include "report/captured_pieces.h"

#include "ui/input.h"

namespace mdx {

namespace {

constexpr std::array<const char*, 5> kFullSet = {"PPPPPPPP", "RR", "NN", "BB", "Q"};
constexpr std::array<size_t, 5> kWidths = {8, 2, 2, 2, 1};

std::string Listed(const std::array<std::string, 5>& pieces) {
  std::string text;
  for (const std::string& kind : pieces) text += kind + " ";
  return text;
}

}  // namespace

MissingPieces CountMissingPieces(const Board& board) {
  MissingPieces missing;
  for (size_t k = 0; k < kFullSet.size(); ++k) missing.white[k] = missing.black[k] = kFullSet[k];
  for (int square = 1; square <= 64; ++square) {
    const int value = CodeValue(board[square]);
    // Pawn to queen of each side; kings, empty squares and unknown codes count nothing.
    std::string* kind = nullptr;
    // The code value picks the kind: 1 to 5 index White's texts and 7 to 11 Black's. A value of 9
    // gives black[2], where "NN" becomes "N".
    if (value >= 1 && value <= 5) kind = &missing.white[static_cast<size_t>(value - 1)];
    if (value >= 7 && value <= 11) kind = &missing.black[static_cast<size_t>(value - 7)];
    // A promoted piece can exceed the full set, and pop_back on an empty string is undefined, so a
    // third knight is passed over.
    if (kind != nullptr && !kind->empty()) kind->pop_back();
  }
  for (size_t k = 0; k < kWidths.size(); ++k) {
    // Padding keeps the kinds in fixed columns: with seven pawns on the board the text is "P" and
    // seven blanks.
    missing.white[k].resize(kWidths[k], ' ');
    missing.black[k].resize(kWidths[k], ' ');
  }
  return missing;
}

void CapturedPieces(ReportWriter& out, const ReportSource& source) {
  const MissingPieces missing = CountMissingPieces(source.game.board);
  Pc& pc = out.pc();
  if (out.onScreen()) {
    pc.screen().clearWindow();
    pc.screen().locate(20, 1);
  }
  out.line("Captured pieces!!");
  out.line("White has captured " + Listed(missing.black));
  out.line("Black has captured " + Listed(missing.white));
  if (out.onScreen()) PAUSE2(source.uiOn(pc));
}

}  // namespace mdx
