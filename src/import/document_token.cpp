/*
 * Scans once from left to right and keeps no state between calls: a caller walks a text by passing
 * each token's next() as the following begin. Flags gathered on the way decide whether the run is
 * a move candidate. A character at begin that cannot be in a token gives an empty run that still
 * moves on by one.
 */
#include "import/document_token.h"

#include <array>

namespace mdx {

namespace {

bool IsDigit18(char c) { return c >= '1' && c <= '8'; }
bool IsCapital(char c) { return c >= 'B' && c <= 'Y'; }
bool IsFileOrPiece(char c) { return (c >= 'a' && c <= 'h') || IsCapital(c); }

constexpr std::array<std::string_view, 4> kCastling = {"O-O-O", "O-O", "0-0-0", "0-0"};

bool IsCastling(std::string_view run) {
  for (std::string_view c : kCastling) {
    if (run == c) return true;
  }
  return false;
}

// "(R)", "(N)", "(B)" or "(Q)" at i.
bool IsPromotionMark(std::string_view text, size_t i) {
  if (i + 3 > text.size() || text[i] != '(' || text[i + 2] != ')') return false;
  const char piece = text[i + 1];
  return piece == 'R' || piece == 'N' || piece == 'B' || piece == 'Q';
}

}  // namespace

bool IsTokenCharacter(char c) {
  switch (c) {
    case '-':
    case 'x':
    case '*':
    case '+':
    case '=':
    case '/':
      return true;
    default:
      break;
  }
  return (c >= '0' && c <= '8') || IsCapital(c) || (c >= 'a' && c <= 'y');
}

DocumentToken ReadDocumentToken(std::string_view text, size_t begin) {
  DocumentToken token;
  token.begin = begin;
  bool digit = false, letter = false, castling = false, capture = false;
  size_t i = begin;
  while (i < text.size()) {
    const char c = text[i];
    if (!IsTokenCharacter(c)) {
      // Without a run before it, a "(" only ends an empty token. The skipped letter sets no flag,
      // so "8(Q)" has a digit but no letter and is no candidate.
      if (i > begin && IsPromotionMark(text, i)) {
        i += 3;
        continue;
      }
      break;
    }
    digit = digit || IsDigit18(c);
    letter = letter || IsFileOrPiece(c);
    if (c == 'x' && i > begin && i + 1 < text.size() && IsCapital(text[i - 1]) &&
        IsCapital(text[i + 1])) {
      capture = true;
    }
    ++i;
    // Tested at every length and then kept, so "O-O+" stays a candidate after the "+" is added.
    castling = castling || IsCastling(text.substr(begin, i - begin));
  }
  token.end = i;
  token.ended = i < text.size();
  const std::string_view run = text.substr(begin, i - begin);
  const bool numeric = run.size() >= 4 && IsDigit18(run[0]) && IsDigit18(run[1]) &&
                       IsDigit18(run[2]) && IsDigit18(run[3]);
  token.candidate = (digit && letter) || castling || numeric || capture;
  return token;
}

}  // namespace mdx
