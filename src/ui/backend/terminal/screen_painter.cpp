#include "ui/backend/terminal/screen_painter.h"

#include "ui/pc/cp437.h"

namespace mdx {

namespace {

// Unchanged cells rewritten to step over them beat a control string only when few.
constexpr int kLongestRewrite = 8;

}  // namespace

void ScreenPainter::setTerminalSize(int rows, int cols) {
  strings_.terminalRows = rows;
  strings_.terminalCols = cols;
  invalidate();
}

// Moves the terminal's cursor to the cell, choosing the shortest way the terminal offers:
// an absolute move, a column on the same row, steps right or left, or rewriting the unchanged
// cells in between when they show in the attributes already set.
void ScreenPainter::moveTo(std::string& out, int row, int col, const Cells& cells) const {
  std::string best = strings_.moveTo(row, col);
  const auto consider = [&best](std::string candidate) {
    if (!candidate.empty() && candidate.size() < best.size()) best = std::move(candidate);
  };
  if (row == row_ && col_ >= 0) {
    if (strings_.column) consider(strings_.column(col));
    if (col > col_ && strings_.forward) consider(strings_.forward(col - col_));
    if (col < col_ && strings_.backward) consider(strings_.backward(col_ - col));
    if (col > col_ && col - col_ <= kLongestRewrite && look_ && col <= kCols) {
      std::string rewrite;
      bool same = true;
      for (int c = col_; c < col && same; ++c) {
        const PaintCell& cell = cells[static_cast<size_t>(row * kCols + c)];
        same = cell == shown_[static_cast<size_t>(row * kCols + c)] && cell.look == *look_;
        rewrite += UnicodeToUtf8(cell.ch);
      }
      if (same) consider(std::move(rewrite));
    }
  }
  out += best;
}

void ScreenPainter::setLook(std::string& out, const PaintLook& look) {
  if (look_ && *look_ == look) return;
  // Attributes and default colours are taken away only by a reset.
  const bool reset = !look_ || (look_->attrs & ~look.attrs) != 0 ||
                     (look.fg < 0 && look_->fg >= 0) || (look.bg < 0 && look_->bg >= 0);
  if (reset) {
    out += strings_.reset;
    look_ = PaintLook{};
  }
  const auto add = [&](uint8_t bit, const std::string& text) {
    if ((look.attrs & bit) != 0 && (look_->attrs & bit) == 0) out += text;
  };
  add(PaintLook::kBold, strings_.bold);
  add(PaintLook::kBlink, strings_.blink);
  add(PaintLook::kReverse, strings_.reverse);
  if (look.fg >= 0 && look.fg != look_->fg && strings_.foreground)
    out += strings_.foreground(look.fg);
  if (look.bg >= 0 && look.bg != look_->bg && strings_.background)
    out += strings_.background(look.bg);
  look_ = look;
}

std::string ScreenPainter::frame(const Cells& cells, bool cursorVisible, int cursorRow,
                                 int cursorCol) {
  std::string out;
  const bool full = !valid_;
  if (full) {
    out += strings_.reset;
    out += strings_.clear;
    look_ = PaintLook{};
    row_ = col_ = 0;
  }
  for (int row = 0; row < kRows && row < strings_.terminalRows; ++row) {
    for (int col = 0; col < kCols && col < strings_.terminalCols; ++col) {
      const size_t i = static_cast<size_t>(row * kCols + col);
      const PaintCell& cell = cells[i];
      if (!full && cell == shown_[i]) continue;
      if (strings_.lastCellScrolls && row == strings_.terminalRows - 1 &&
          col == strings_.terminalCols - 1) {
        continue;
      }
      if (row != row_ || col != col_) moveTo(out, row, col, cells);
      setLook(out, cell.look);
      out += UnicodeToUtf8(cell.ch);
      shown_[i] = cell;
      row_ = row;
      col_ = col + 1;
      // At the right margin the terminal waits to wrap: where it stands is its own affair.
      if (col_ >= strings_.terminalCols) row_ = col_ = -1;
    }
  }
  valid_ = true;
  if (cursorVisible) {
    if (cursorRow != row_ || cursorCol != col_) {
      moveTo(out, cursorRow, cursorCol, cells);
      row_ = cursorRow;
      col_ = cursorCol;
    }
    if (cursorShown_ != true) out += strings_.showCursor;
  } else if (cursorShown_ != false) {
    out += strings_.hideCursor;
  }
  cursorShown_ = cursorVisible;
  return out;
}

std::string ScreenPainter::release() {
  valid_ = false;
  look_.reset();
  row_ = col_ = -1;
  cursorShown_.reset();
  return strings_.reset;
}

}  // namespace mdx
