#include "ui/pc/text_screen.h"

#include <algorithm>
#include <cstring>

#include "ui/pc/error.h"

namespace mdx {

namespace {

constexpr int kZoneWidth = 14;

bool validRow(int row) { return row >= 1 && row <= TextScreen::kRows; }
bool validCol(int col) { return col >= 1 && col <= TextScreen::kCols; }

}  // namespace

TextScreen::TextScreen() { cells_.fill(Cell{}); }

const Cell& TextScreen::at(int row, int col) const {
  if (!validRow(row) || !validCol(col)) RaiseError(kErrorIllegalFunctionCall);
  return cells_[static_cast<size_t>((row - 1) * kCols + (col - 1))];
}

Cell& TextScreen::cell(int row, int col) {
  return const_cast<Cell&>(static_cast<const TextScreen&>(*this).at(row, col));
}

void TextScreen::locate(int row, int col) {
  if (!validRow(row) || !validCol(col)) RaiseError(kErrorIllegalFunctionCall);
  row_ = row;
  col_ = col;
}

void TextScreen::color(int fg, int bg) {
  foreground(fg);
  background(bg);
}

void TextScreen::foreground(int fg) {
  if (fg < 0 || fg > 31) RaiseError(kErrorIllegalFunctionCall);
  fg_ = fg;
}

// The text modes know eight background colours; 8..15 show as their dark twins.
void TextScreen::background(int bg) {
  if (bg < 0 || bg > 15) RaiseError(kErrorIllegalFunctionCall);
  bg_ = bg & 7;
}

void TextScreen::setWindow(int top, int bottom) {
  if (!validRow(top) || !validRow(bottom) || top > bottom) RaiseError(kErrorIllegalFunctionCall);
  top_ = top;
  bottom_ = bottom;
  row_ = top;
  col_ = 1;
}

void TextScreen::scrollUp() {
  for (int r = top_; r < bottom_; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      Cell& to = cell(r, c);
      const Cell& from = cell(r + 1, c);
      if (to != from) {
        to = from;
        ++version_;
      }
    }
  }
  const Cell blank{' ', static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
  for (int c = 1; c <= kCols; ++c) {
    Cell& to = cell(bottom_, c);
    if (to != blank) {
      to = blank;
      ++version_;
    }
  }
  if (observer_.p != nullptr) {
    for (int r = top_; r <= bottom_; ++r)
      for (int c = 1; c <= kCols; ++c) observer_.p->cellWritten(r, c, cell(r, c));
  }
}

// A line end: column 1 of the next row, scrolling the window when the cursor stands on
// its last row (or below it, where it goes back to the last row).
void TextScreen::newLine() {
  col_ = 1;
  if (row_ < bottom_) {
    ++row_;
  } else {
    row_ = bottom_;
    scrollUp();
  }
}

// The cursor is always on the screen here, so the cell is indexed directly.
void TextScreen::putChar(uint8_t ch) {
  if (col_ > kCols) newLine();
  if (observer_.p != nullptr) {  // a graphics screen draws each cell's glyph as it is written
    put(row_, col_, ch);
    ++col_;
    return;
  }
  Cell& target = cells_[static_cast<size_t>((row_ - 1) * kCols + (col_ - 1))];
  const Cell value{ch, static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
  if (target != value) {
    target = value;
    ++version_;
  }
  ++col_;
}

void TextScreen::put(int row, int col, uint8_t ch) {
  Cell& target = cell(row, col);
  const Cell value{ch, static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
  if (target != value) {
    target = value;
    ++version_;
  }
  if (observer_.p != nullptr) observer_.p->cellWritten(row, col, value);
}

// A run at a time: what fits on the cursor's row is written in one pass, then the line
// wraps as putChar would wrap it.
void TextScreen::print(std::string_view text) {
  if (observer_.p != nullptr) {
    for (char c : text) putChar(static_cast<uint8_t>(c));
    return;
  }
  while (!text.empty()) {
    if (col_ > kCols) newLine();
    const size_t n = std::min(text.size(), static_cast<size_t>(kCols - col_ + 1));
    Cell* cell = &cells_[static_cast<size_t>((row_ - 1) * kCols + (col_ - 1))];
    for (size_t k = 0; k < n; ++k) {
      const Cell value{static_cast<uint8_t>(text[k]), static_cast<uint8_t>(fg_),
                       static_cast<uint8_t>(bg_)};
      if (cell[k] != value) {
        cell[k] = value;
        ++version_;
      }
    }
    col_ += static_cast<int>(n);
    text.remove_prefix(n);
  }
}

void TextScreen::printLine(std::string_view text) {
  print(text);
  newLine();
}

void TextScreen::tab(int column) {
  if (column < 1) column = 1;
  if (column > kCols) column = kCols;
  if (col_ > column) newLine();
  while (col_ < column) putChar(' ');
}

void TextScreen::nextZone() {
  const int next = ((col_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  if (next > kCols) {
    newLine();
    return;
  }
  while (col_ < next) putChar(' ');
}

// Row by row: a row already blank in these colours is left as it is. (A cell is three
// bytes without padding, so rows compare and copy as bytes.)
void TextScreen::clearWindow() {
  if (observer_.p != nullptr) {
    for (int r = top_; r <= bottom_; ++r)
      for (int c = 1; c <= kCols; ++c) put(r, c, ' ');
    row_ = top_;
    col_ = 1;
    return;
  }
  std::array<Cell, kCols> blank;
  blank.fill(Cell{' ', static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)});
  for (int r = top_; r <= bottom_; ++r) {
    Cell* row = &cells_[static_cast<size_t>((r - 1) * kCols)];
    if (std::memcmp(row, blank.data(), sizeof blank) == 0) continue;
    std::memcpy(row, blank.data(), sizeof blank);
    ++version_;
  }
  row_ = top_;
  col_ = 1;
}

void TextScreen::clearAll() {
  top_ = 1;
  bottom_ = kRows;
  clearWindow();
}

std::string TextScreen::rowText(int row) const { return text(row, 1, kCols); }

std::string TextScreen::text(int row, int col, int n) const {
  std::string out;
  for (int c = col; c < col + n && c <= kCols; ++c) out += static_cast<char>(at(row, c).ch);
  return out;
}

}  // namespace mdx
