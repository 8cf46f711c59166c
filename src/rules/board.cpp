/*
 * Converts between the board and its 64-character text, where character i - 1 is square i; the
 * start position is one such text.
 */
#include "rules/board.h"

namespace mdx {

void SetStartPosition(Board& board) {
  // Rank 1 comes first, so the text reads from White's side: the fourth character, '5', is the
  // queen on d1.
  BoardFromString(board,
                  "23456432"
                  "11111111"
                  "00000000"
                  "00000000"
                  "00000000"
                  "00000000"
                  "77777777"
                  "89:;<:98");
}

std::string BoardToString(const Board& board) {
  std::string text(64, kEmpty);
  for (int i = 1; i <= 64; ++i) text[static_cast<size_t>(i - 1)] = board[i];
  return text;
}

void BoardFromString(Board& board, std::string_view text) {
  for (int i = 1; i <= 64; ++i)
    board[i] = static_cast<size_t>(i) <= text.size() ? text[static_cast<size_t>(i - 1)] : kEmpty;
}

}  // namespace mdx
