/*
 * Keeps its own row and column and places each word with locate, so wrapping does not depend on
 * how the screen moves its cursor.
 */
#include "report/paragraph.h"

#include <algorithm>
#include <string>

#include "base/text.h"

namespace mdx {

namespace {

constexpr int kLongestPiece = 78;

}  // namespace

TextCell PRTPARAG(Pc& pc, std::string_view text) {
  TextScreen& screen = pc.screen();
  int col = screen.col();
  int row = screen.row();
  const auto printWord = [&](std::string_view word) {
    // Room is needed for the word and its blank, with column 80 left free: from column 1 a word of
    // 78 ends at 78 and its blank stands at 79.
    if (static_cast<int>(word.size()) > 79 - col) {
      screen.locate(row, col);
      screen.print(repeat(' ', 80 - col));
      col = 1;
      row = std::min(row + 1, TextScreen::kRows);
    }
    screen.locate(row, col);
    screen.print(word);
    screen.print(" ");
    col += static_cast<int>(word.size()) + 1;
  };
  size_t start = 0;
  while (start < text.size()) {
    if (text[start] == ' ') {
      ++start;
      continue;
    }
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    for (size_t piece = start; piece < end; piece += kLongestPiece)
      printWord(text.substr(piece, std::min<size_t>(kLongestPiece, end - piece)));
    start = end;
  }
  return {screen.row(), screen.col()};
}

}  // namespace mdx
