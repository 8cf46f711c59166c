/*
 * Drives a TextScreen on its own, with no program around it, and compares the cells and the cursor
 * it leaves. Each test starts from a new screen whose rows run from 1 to 25 and columns from 1 to
 * 80. Text goes in at the cursor, which moves on with it and may scroll the window, so the order
 * of the locate, setWindow, color and print calls decides what the checks find.
 */
#include "ui/pc/text_screen.h"

#include <gtest/gtest.h>

#include "support/error_code.h"
#include "ui/pc/error.h"

namespace mdx {
namespace {

using test::ErrorCodeOf;

TEST(TextScreen, PrintsAtCursorInColoursAndWrapsAtColumn80) {
  TextScreen s;
  s.color(14, 1);
  s.locate(3, 78);
  s.print("abcd");
  EXPECT_EQ(s.text(3, 78, 3), "abc");
  EXPECT_EQ(s.text(4, 1, 1), "d");
  EXPECT_EQ(s.at(4, 1), (Cell{'d', 14, 1}));
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.col(), 2);
}

TEST(TextScreen, WrapWaitsAtColumn80UntilTheNextCharacter) {
  TextScreen s;
  s.locate(2, 79);
  s.print("xy");
  EXPECT_EQ(s.row(), 2);
  EXPECT_EQ(s.col(), 80);
  // A line end after a full line moves down once, not twice.
  s.printLine();
  EXPECT_EQ(s.row(), 3);
  EXPECT_EQ(s.col(), 1);
}

TEST(TextScreen, BottomRightCellNeverScrolls) {
  TextScreen s;
  s.locate(1, 1);
  s.print("top");
  s.locate(25, 80);
  s.print("Z");
  EXPECT_EQ(s.text(1, 1, 3), "top");
  EXPECT_EQ(s.text(25, 80, 1), "Z");
  s.print("!");  // only now does the window scroll
  EXPECT_EQ(s.text(24, 80, 1), "Z");
  EXPECT_EQ(s.text(25, 1, 1), "!");
}

TEST(TextScreen, ScrollStaysInsideTheWindowAndBlanksInCurrentColours) {
  TextScreen s;
  s.locate(19, 1);
  s.print("above");
  s.setWindow(20, 22);
  // The third line end comes on the window's last row, so the window scrolls: "one" is lost and
  // row 22 comes in blank in the colours of that moment, 7 on 0. Printing "four" later recolours
  // just the cells it covers.
  for (const char* line : {"one", "two", "three"}) s.printLine(line);
  s.color(2, 4);
  s.print("four");
  EXPECT_EQ(s.text(19, 1, 5), "above");
  EXPECT_EQ(s.text(20, 1, 3), "two");
  EXPECT_EQ(s.text(21, 1, 5), "three");
  EXPECT_EQ(s.text(22, 1, 4), "four");
  EXPECT_EQ(s.at(22, 10), (Cell{' ', 7, 0}));  // the row scrolled in earlier
  s.printLine();
  EXPECT_EQ(s.at(22, 1), (Cell{' ', 2, 4}));
  EXPECT_EQ(s.text(23, 1, 3), "   ");
}

TEST(TextScreen, ClearWindowAndClearAll) {
  TextScreen s;
  s.print("keep");
  s.setWindow(20, 25);
  s.print("gone");
  s.color(23, 1);
  s.clearWindow();
  EXPECT_EQ(s.text(1, 1, 4), "keep");
  EXPECT_EQ(s.at(20, 1), (Cell{' ', 23, 1}));
  EXPECT_EQ(s.at(25, 80), (Cell{' ', 23, 1}));
  EXPECT_EQ(s.row(), 20);
  EXPECT_EQ(s.col(), 1);
  s.color(3, 0);
  s.clearAll();
  EXPECT_EQ(s.at(1, 1), (Cell{' ', 3, 0}));
  EXPECT_EQ(s.windowTop(), 1);
  EXPECT_EQ(s.windowBottom(), 25);
}

TEST(TextScreen, TabAndPrintZones) {
  struct Case {
    int startCol;
    int expectRow, expectCol;  // after nextZone() from row 5
  };
  // Zones start every 14 columns, at 1, 15, 29, 43, 57 and 71. Column 60 lies in the zone from 57,
  // so it goes on to 71; from 71 the next start would be 85, so the cursor goes to column 1 of the
  // next row.
  for (const Case& c :
       {Case{1, 5, 15}, Case{14, 5, 15}, Case{15, 5, 29}, Case{60, 5, 71}, Case{71, 6, 1}}) {
    TextScreen s;
    s.locate(5, c.startCol);
    s.nextZone();
    EXPECT_EQ(s.row(), c.expectRow) << c.startCol;
    EXPECT_EQ(s.col(), c.expectCol) << c.startCol;
  }
  TextScreen s;
  s.locate(5, 1);
  s.print("ab");
  s.tab(10);
  s.print("c");
  EXPECT_EQ(s.text(5, 1, 10), "ab       c");
  // The "c" in column 10 left the cursor in column 11.
  s.tab(5);  // already past: to the next line
  EXPECT_EQ(s.row(), 6);
  EXPECT_EQ(s.col(), 5);
}

TEST(TextScreen, PutLeavesCursorAndVersionCountsChanges) {
  TextScreen s;
  s.locate(4, 4);
  const auto v = s.version();
  s.put(10, 10, 'Q');
  EXPECT_EQ(s.readChar(10, 10), 'Q');
  EXPECT_EQ(s.row(), 4);
  EXPECT_GT(s.version(), v);
  const auto v2 = s.version();
  // Writing the same character in the same colours changes no cell, so the version must stand
  // still.
  s.put(10, 10, 'Q');
  EXPECT_EQ(s.version(), v2);
}

TEST(TextScreen, OutOfRangeIsIllegalFunctionCall) {
  TextScreen s;
  const auto code = ErrorCodeOf;
  EXPECT_EQ(code([&] { s.locate(26, 1); }), kErrorIllegalFunctionCall);
  EXPECT_EQ(code([&] { s.locate(1, 81); }), kErrorIllegalFunctionCall);
  EXPECT_EQ(code([&] { s.color(32, 0); }), kErrorIllegalFunctionCall);
  EXPECT_EQ(code([&] { s.setWindow(10, 5); }), kErrorIllegalFunctionCall);
}

}  // namespace
}  // namespace mdx
