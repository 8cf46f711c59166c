/*
 * WriteAt trims the text to its row before the screen sees it, while PrintAt hands it over uncut.
 * Both move the screen's one cursor with locate first and print from there, so the order matters.
 */
#include "ui/screen_write.h"

namespace mdx {

void WriteAt(Pc& pc, int row, int col, std::string_view text) {
  if (row < 1 || row > TextScreen::kRows || col > TextScreen::kCols) return;
  if (col < 1) {
    // At col -1, skip is 2: two characters are lost and the third lands in column 1.
    const auto skip = static_cast<size_t>(1 - col);
    text = skip < text.size() ? text.substr(skip) : std::string_view();
    col = 1;
  }
  const auto room = static_cast<size_t>(TextScreen::kCols - col + 1);
  if (text.size() > room) text = text.substr(0, room);
  TextScreen& screen = pc.screen();
  screen.locate(row, col);
  screen.print(text);
}

void WriteCharAt(Pc& pc, int row, int col, unsigned char ch) {
  const char c = static_cast<char>(ch);
  WriteAt(pc, row, col, std::string_view(&c, 1));
}

void PrintAt(Pc& pc, int row, int col, std::string_view text) {
  TextScreen& screen = pc.screen();
  screen.locate(row, col);
  screen.print(text);
}

int RoundHalfEven(int numerator, int denominator) {
  int quotient = numerator / denominator;
  int remainder = numerator % denominator;
  // C++ truncates towards zero: -7 / 2 gives -3 remainder -1, corrected here to -4 remainder 1.
  if (remainder < 0) {  // floor division
    --quotient;
    remainder += denominator;
  }
  const int twice = 2 * remainder;
  // 5 / 2 ties at 2 and stays; 7 / 2 ties at 3 and becomes 4.
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) ++quotient;
  return quotient;
}

}  // namespace mdx
