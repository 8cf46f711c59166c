// The painter against plain ANSI control strings: what a frame sends after another one.

#include "ui/backend/terminal/screen_painter.h"

#include <gtest/gtest.h>

#include <string>

namespace mdx {
namespace {

// Compares, byte for byte, what the painter sends when one screen follows another. The cursor
// moves here are real ANSI sequences, while colours and attributes are readable tags, so an
// expected string shows both the route and the look. Blank and Put build the cell grids. The
// painter remembers what it last sent, so a test of changes first sends one frame and then
// examines the next; the parameterised suite runs its table of changes through one such body.
PaintStrings Ansi() {
  PaintStrings s;
  // Rows and columns count from 0 here and from 1 in the sequence: (4, 12) gives "\033[5;13H".
  s.moveTo = [](int row, int col) {
    return "\033[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
  };
  s.column = [](int col) { return "\033[" + std::to_string(col + 1) + "G"; };
  s.forward = [](int n) { return "\033[" + std::to_string(n) + "C"; };
  // One cell back is a single backspace byte, against four for "\033[1D".
  s.backward = [](int n) { return n == 1 ? std::string("\b") : "\033[" + std::to_string(n) + "D"; };
  s.foreground = [](int c) { return "<f" + std::to_string(c) + ">"; };
  s.background = [](int c) { return "<b" + std::to_string(c) + ">"; };
  s.reset = "<0>";
  s.clear = "<clear>";
  s.bold = "<bold>";
  s.blink = "<blink>";
  s.reverse = "<rev>";
  s.hideCursor = "<hide>";
  s.showCursor = "<show>";
  return s;
}

// Foreground 7, background 1, no attributes.
constexpr PaintLook kPlain{7, 1, 0};

ScreenPainter::Cells Blank(PaintLook look = kPlain) {
  ScreenPainter::Cells cells;
  cells.fill(PaintCell{U' ', look});
  return cells;
}

// Writes along one row from col. The index is row * kCols + col, so a text too long for its row
// would run on into the next one; callers keep it within the row.
void Put(ScreenPainter::Cells& cells, int row, int col, std::u32string_view text,
         PaintLook look = kPlain) {
  for (char32_t ch : text)
    cells[static_cast<size_t>(row * ScreenPainter::kCols + col++)] = {ch, look};
}

TEST(ScreenPainter, TheFirstFrameClearsAndDrawsEveryCellOnce) {
  ScreenPainter painter(Ansi());
  const std::string bytes = painter.frame(Blank(), false, 0, 0);
  // rfind from position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(bytes.rfind("<0><clear><f7><b1>", 0), 0u) << bytes;
  // 2,000 blanks and the line ends wrapped over by the terminal, each an absolute move.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), ' '), 2000);
  EXPECT_EQ(bytes.find("<f"), bytes.rfind("<f"));  // the colours are set once
  // The cursor's state goes out last, after the drawing.
  EXPECT_TRUE(bytes.ends_with("<hide>"));
}

// Each case: a change to the screen after a first frame, and exactly what goes out for it.
struct ChangeCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*change)(ScreenPainter::Cells&);
  bool cursorVisible;
  int cursorRow, cursorCol;
  std::string expected;
};

class ScreenPainterChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(ScreenPainterChange, SendsOnlyWhatChanged) {
  const ChangeCase& c = GetParam();
  ScreenPainter painter(Ansi());
  ScreenPainter::Cells cells = Blank();
  // The letters stand in columns 10 to 15 of row 4; the cases below overwrite some of them or
  // write just after them.
  Put(cells, 4, 10, U"abcdef");
  // This output is dropped: the call only gives the painter a screen to compare the next one with.
  painter.frame(cells, false, 0, 0);
  c.change(cells);
  EXPECT_EQ(painter.frame(cells, c.cursorVisible, c.cursorRow, c.cursorCol), c.expected) << c.what;
  // An empty result also shows that the cursor's place and visibility are remembered, not sent
  // with each frame.
  EXPECT_EQ(painter.frame(cells, c.cursorVisible, c.cursorRow, c.cursorCol), "")
      << c.what << ": the same frame again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenPainterChange,
    testing::Values(ChangeCase{"nothing", [](ScreenPainter::Cells&) {}, false, 0, 0, ""},
                    ChangeCase{"one letter, no colour",
                               [](ScreenPainter::Cells& c) { Put(c, 4, 12, U"X"); }, false, 0, 0,
                               "\033[5;13HX"},
                    ChangeCase{"two letters apart on a row: the unchanged one between is rewritten",
                               [](ScreenPainter::Cells& c) {
                                 Put(c, 4, 11, U"X");
                                 // Column 12 still holds "c". Sending that one byte again is
                                 // shorter than any sequence that skips it.
                                 Put(c, 4, 13, U"Y");
                               },
                               false, 0, 0, "\033[5;12HXcY"},
                    ChangeCase{"letters far apart on a row: a move along it",
                               [](ScreenPainter::Cells& c) {
                                 Put(c, 4, 0, U"X");
                                 // After the X the cursor is in column 1, and 39 unchanged cells
                                 // lie between. The column move takes five bytes, the full row and
                                 // column form seven.
                                 Put(c, 4, 40, U"Y");
                               },
                               false, 0, 0, "\033[5;1HX\033[41GY"},
                    ChangeCase{"only the foreground changes",
                               [](ScreenPainter::Cells& c) {
                                 // The letters stay the same, so a cell counts as changed by its
                                 // look alone; the background is not sent again.
                                 Put(c, 4, 10, U"ab", {14, 1, 0});
                               },
                               false, 0, 0, "\033[5;11H<f14>ab"},
                    ChangeCase{"an attribute taken away resets and sets the colours again",
                               [](ScreenPainter::Cells& c) {
                                 Put(c, 0, 0, U"B", {7, 1, PaintLook::kBlink});
                                 // PaintStrings as filled here has no string that ends blinking
                                 // alone. The reset ends it but drops the colours too, so both
                                 // must follow before the "n".
                                 Put(c, 0, 1, U"n");
                               },
                               false, 0, 0, "\033[1;1H<blink>B<0><f7><b1>n"},
                    ChangeCase{"a character beyond ASCII goes out as UTF-8",
                               [](ScreenPainter::Cells& c) { Put(c, 4, 15, U"é"); }, false, 0, 0,
                               "\033[5;16H\xC3\xA9"},
                    ChangeCase{"the cursor shown where the last write left it",
                               [](ScreenPainter::Cells& c) { Put(c, 4, 16, U"g"); }, true, 4, 17,
                               "\033[5;17Hg<show>"},
                    ChangeCase{"the cursor one cell back",
                               [](ScreenPainter::Cells& c) { Put(c, 4, 16, U"g"); }, true, 4, 16,
                               "\033[5;17Hg\b<show>"},
                    ChangeCase{"the last column: the position after it is not trusted",
                               [](ScreenPainter::Cells& c) { Put(c, 2, 79, U"Z"); }, true, 2, 79,
                               "\033[3;80HZ\033[3;80H<show>"}));

TEST(ScreenPainter, ATerminalThatScrollsAtItsLastCellNeverGetsIt) {
  PaintStrings strings = Ansi();
  strings.lastCellScrolls = true;
  ScreenPainter painter(strings);
  ScreenPainter::Cells cells = Blank();
  painter.frame(cells, false, 0, 0);
  // These are the last two cells of the 25 by 80 screen; the Y falls on the one that would scroll.
  Put(cells, 24, 78, U"XY");
  // The first frame left out the last cell, so the cursor still stands on it. One step back
  // reaches the X, and the Y is never sent.
  EXPECT_EQ(painter.frame(cells, false, 0, 0), "\bX");  // the first frame stopped at column 80
  // A larger terminal has no such cell within the screen.
  strings.terminalCols = 100;
  ScreenPainter wide(strings);
  wide.frame(Blank(), false, 0, 0);
  // With 100 columns the cursor moves on past column 80 as usual, so its place is known and two
  // steps back reach the X.
  EXPECT_EQ(wide.frame(cells, false, 0, 0), "\033[2DXY");
}

TEST(ScreenPainter, AfterReleaseOrInvalidateTheWholeScreenIsSentAgain) {
  ScreenPainter painter(Ansi());
  const ScreenPainter::Cells cells = Blank();
  const std::string first = painter.frame(cells, true, 3, 3);
  EXPECT_EQ(painter.release(), "<0>");
  // The release makes the painter forget the screen, so an unchanged one goes out in full, the
  // cursor included.
  EXPECT_EQ(painter.frame(cells, true, 3, 3), first);
  painter.invalidate();
  EXPECT_EQ(painter.frame(cells, true, 3, 3).rfind("<0><clear>", 0), 0u);
}

}  // namespace
}  // namespace mdx
