/*
 * Builds and reads annotation lines by fixed columns, not by parsing. The ply prefix puts its
 * colon at offset 4, and both kinds of stored position start their board text at offset 13.
 * StoredPositionOf decides the kind from those columns; StoredBoard does not ask it, so the kind
 * has to be tested before the board is used.
 */
#include "game/annotation.h"

#include "base/text.h"

namespace mdx {

namespace {
// Both markers end here: the start text is 13 characters long, and the board mark covers 4 + 9 =
// 13.
constexpr size_t kInitBoardAt = 13;  // square 1 is character 14
constexpr std::string_view kInitStart = " 0  :Init  = ";
constexpr std::string_view kBoardMark = ":Board = ";
constexpr size_t kBoardMarkAt = 4;  // characters 5..13

bool IsSquareCode(char c) { return CodeValue(c) >= 0 && CodeValue(c) <= 12; }
}  // namespace

std::string AnnotationPrefix(int ply) {
  // Ply 5 gets two blanks, 12 one and 105 none, which keeps the colon at offset 4 where the board
  // mark is looked for.
  int blanks = 2 - (ply > 9 ? 1 : 0) - (ply > 99 ? 1 : 0);
  return signedText(ply) + repeat(' ', blanks) + ":";
}

int AnnotationPly(std::string_view annotation) {
  size_t i = 0;
  while (i < annotation.size() && annotation[i] == ' ') ++i;
  bool negative = false;
  if (i < annotation.size() && (annotation[i] == '-' || annotation[i] == '+')) {
    negative = annotation[i] == '-';
    ++i;
  }
  // Saturates far above any ply so that no digit string can overflow.
  constexpr int kLimit = 1'000'000;
  int value = 0;
  // The cap is tested before multiplying, so the largest value is 999,999 * 10 + 9, which fits an
  // int.
  for (; i < annotation.size() && annotation[i] >= '0' && annotation[i] <= '9'; ++i)
    value = value >= kLimit ? kLimit : value * 10 + (annotation[i] - '0');
  return negative ? -value : value;
}

std::string BoardAnnotation(const Board& board) { return "Board = " + BoardToString(board); }

std::string InitAnnotation(const Board& board) { return " 0  :Init  = " + BoardToString(board); }

bool IsStoredPosition(std::string_view annotation, int index) {
  return StoredPositionOf(annotation, index) != StoredPositionKind::None;
}

std::string_view StoredPositionText(std::string_view annotation) {
  return annotation.size() > kInitBoardAt ? annotation.substr(kInitBoardAt) : std::string_view();
}

Board StoredBoard(std::string_view annotation) {
  const std::string_view text = StoredPositionText(annotation);
  Board board;
  for (int i = 1; i <= 64; ++i) {
    const size_t at = static_cast<size_t>(i - 1);
    if (at < text.size() && IsSquareCode(text[at])) board[i] = text[at];
  }
  return board;
}

StoredPositionKind StoredPositionOf(std::string_view annotation, int index) {
  if (index == 1 && annotation.starts_with(kInitStart)) return StoredPositionKind::Start;
  // The length test must come first, as substr throws when its start lies beyond the end.
  if (annotation.size() >= kBoardMarkAt + kBoardMark.size() &&
      annotation.substr(kBoardMarkAt, kBoardMark.size()) == kBoardMark)
    return StoredPositionKind::Board;
  return StoredPositionKind::None;
}

}  // namespace mdx
