#pragma once
// The bytes that bring a terminal from the frame it shows to the next one. The painter
// remembers what it sent: the cells, the attributes the terminal is set to, where its
// cursor stands and whether it shows. A frame sends only the cells that changed, moves the
// cursor the cheapest way it knows, and changes an attribute only when the next cell needs
// another one; nothing is reset at the end of a frame. Pure: the terminal's control strings
// come in as functions, so that tests can use plain ANSI ones.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace mdx {

// How a cell shows: terminal colour numbers (-1: the terminal's default, as after a
// reset) and the attributes.
struct PaintLook {
  enum : uint8_t { kBold = 1, kBlink = 2, kReverse = 4 };
  int fg = -1, bg = -1;
  uint8_t attrs = 0;
  bool operator==(const PaintLook&) const = default;
};

struct PaintCell {
  char32_t ch = U' ';
  PaintLook look;
  bool operator==(const PaintCell&) const = default;
};

// The terminal's control strings. A function that is not set is a capability the terminal
// lacks (only moveTo, reset and clear are needed).
struct PaintStrings {
  std::function<std::string(int row, int col)> moveTo;  // 0-based
  std::function<std::string(int col)> column;           // to a column of the same row
  std::function<std::string(int count)> forward;        // right by count cells
  std::function<std::string(int count)> backward;       // left by count cells
  std::function<std::string(int colour)> foreground;
  std::function<std::string(int colour)> background;
  std::string reset;  // every attribute off, default colours
  std::string clear;  // the whole screen blank, cursor home
  std::string bold, blink, reverse;
  std::string hideCursor, showCursor;
  // The cell at the terminal's last row and column may not be written: the terminal
  // scrolls when it is (automatic margins without the deferred wrap).
  bool lastCellScrolls = false;
  int terminalRows = 25, terminalCols = 80;
};

class ScreenPainter {
 public:
  static constexpr int kRows = 25, kCols = 80;
  using Cells = std::array<PaintCell, kRows * kCols>;

  explicit ScreenPainter(PaintStrings strings) : strings_(std::move(strings)) {}

  // Forgets what the terminal shows: the next frame clears it and draws every cell.
  void invalidate() { valid_ = false; }
  void setTerminalSize(int rows, int cols);

  // The bytes for the next frame; the cursor at (row, col), 0-based, or hidden.
  std::string frame(const Cells& cells, bool cursorVisible, int cursorRow, int cursorCol);

  // The bytes that leave the terminal's attributes reset (before the terminal is handed
  // back); afterwards the painter knows nothing of what the terminal shows.
  std::string release();

 private:
  void moveTo(std::string& out, int row, int col, const Cells& cells) const;
  void setLook(std::string& out, const PaintLook& look);

  PaintStrings strings_;
  Cells shown_{};
  bool valid_ = false;
  std::optional<PaintLook> look_;    // the terminal's attributes; unknown after a clear
  int row_ = -1, col_ = -1;          // the terminal's cursor; -1: unknown
  std::optional<bool> cursorShown_;  // unknown at first
};

}  // namespace mdx
