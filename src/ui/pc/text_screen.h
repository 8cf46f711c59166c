#pragma once
// The 80 x 25 text screen model: cells of a code-page-437 byte and a colour, the cursor,
// the active text window and printing as the old PC's PRINT did it. The model is the
// truth; backends only show it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mdx {

struct Cell {
  uint8_t ch = ' ';
  uint8_t fg = 7;  // 0..15, +16 blinking
  uint8_t bg = 0;  // 0..7
  bool operator==(const Cell&) const = default;
};
static_assert(sizeof(Cell) == 3, "cells compare and copy as bytes");

// Told of every cell the screen writes, clears or scrolls, changed or not (the graphics
// screens draw each one as a glyph over whatever was drawn there).
class CellObserver {
 public:
  virtual void cellWritten(int row, int col, const Cell& cell) = 0;

 protected:
  ~CellObserver() = default;
};

class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  TextScreen();

  // Cells, rows and columns counted from 1.
  const Cell& at(int row, int col) const;
  uint8_t readChar(int row, int col) const { return at(row, col).ch; }
  const std::array<Cell, kRows * kCols>& cells() const { return cells_; }

  // Cursor. Positioning is absolute (not limited by the window). After a character is
  // written in column 80 the cursor waits there; the next character printed wraps first
  // (scrolling at the window's last row), so writing the bottom-right cell never scrolls.
  void locate(int row, int col);
  int row() const { return row_; }
  int col() const { return col_ > kCols ? kCols : col_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  bool cursorVisible() const { return cursorVisible_; }

  // Colours in force for printing and clearing. fg 0..31 (16 and up blink), bg 0..7.
  void color(int fg, int bg);
  void foreground(int fg);
  void background(int bg);
  int fg() const { return fg_; }
  int bg() const { return bg_; }

  // The active text window: rows top..bottom (whole rows). The cursor moves to its top.
  void setWindow(int top, int bottom);
  int windowTop() const { return top_; }
  int windowBottom() const { return bottom_; }

  // Printing at the cursor in the current colours, wrapping at column 80 and scrolling the
  // window at its last row.
  void print(std::string_view text);
  // The same followed by a line end.
  void printLine(std::string_view text = {});
  // Moves to the given column, printing blanks (to the next line when already past it).
  void tab(int column);
  // Moves to the next 14-column print zone.
  void nextZone();

  // Clears the active window in the current colours; the cursor goes to its top row,
  // column 1.
  void clearWindow();
  // Clears the whole screen in the current colours, window reset to rows 1..25.
  void clearAll();

  // Writes one character at (row, col) in the current colours without moving the cursor.
  void put(int row, int col, uint8_t ch);

  // The characters of a row (80 bytes), and of columns col..col+n-1 of it, as code page 437.
  std::string rowText(int row) const;
  std::string text(int row, int col, int n) const;

  // Counts every change of a cell, so a backend can skip an unchanged frame cheaply.
  uint64_t version() const { return version_; }

  // The observer of the writes (nullptr for none). A copy of the screen has none.
  void setObserver(CellObserver* observer) { observer_.p = observer; }

 private:
  Cell& cell(int row, int col);
  void putChar(uint8_t ch);
  void newLine();
  void scrollUp();

  std::array<Cell, kRows * kCols> cells_;
  int row_ = 1, col_ = 1;
  int top_ = 1, bottom_ = kRows;
  int fg_ = 7, bg_ = 0;
  bool cursorVisible_ = false;
  uint64_t version_ = 0;
  struct ObserverSlot {
    CellObserver* p = nullptr;
    ObserverSlot() = default;
    ObserverSlot(const ObserverSlot&) {}
    ObserverSlot& operator=(const ObserverSlot&) { return *this; }
  } observer_;
};

}  // namespace mdx
