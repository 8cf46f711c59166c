// PRTPARAG: words wrapped at the row's end from the cursor, long words cut into pieces.

#include "report/paragraph.h"

#include <gtest/gtest.h>

#include "ui/backend/headless/scripted_pc.h"

namespace mdx {
namespace {

struct Paragraph {
  explicit Paragraph(int row, int col) { t.pc.screen().locate(row, col); }
  TextCell print(std::string_view text) { return PRTPARAG(t.pc, text); }
  std::string row(int r) const { return t.row(r); }
  ScriptedPc t{""};
};

TEST(Paragraph, NothingToPrintLeavesTheCursor) {
  for (const char* text : {"", "    "}) {
    Paragraph p(21, 7);
    const TextCell end = p.print(text);
    EXPECT_EQ(end.row, 21);
    EXPECT_EQ(end.col, 7);
    EXPECT_EQ(p.row(21), std::string(80, ' '));
  }
}

TEST(Paragraph, WordsAreFollowedByOneBlankAndWrapBeforeTheRowsEnd) {
  Paragraph p(20, 70);
  const TextCell end = p.print("  one   two three  ");
  // "one " at 70, "two " at 74; "three" (5) would pass column 79: the rest of the row is
  // blanked and it goes to column 1 of the next row.
  EXPECT_EQ(p.row(20).substr(69), "one two    ");
  EXPECT_EQ(p.row(21).substr(0, 7), "three  ");
  EXPECT_EQ(end.row, 21);
  EXPECT_EQ(end.col, 7);
}

// A word of 78 fits a row; longer ones are cut into pieces of 78, so no count of blanks or
// columns goes below zero.
TEST(Paragraph, LongWordsAreCutIntoPiecesOfSeventyEight) {
  struct Case {
    int length;
    std::vector<int> pieces;  // the letters on rows 20, 21, ...
    TextCell end;
  } cases[] = {
      {78, {78}, {21, 3}},  // "z" has no room left on the row
      {79, {78, 1}, {21, 5}},
      {200, {78, 78, 44}, {22, 48}},
  };
  for (const Case& c : cases) {
    Paragraph p(20, 1);
    const TextCell end = p.print(std::string(static_cast<size_t>(c.length), 'w') + " z");
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      const std::string row = p.row(20 + static_cast<int>(i));
      EXPECT_EQ(row.find_first_not_of('w'), static_cast<size_t>(c.pieces[i])) << c.length;
    }
    EXPECT_EQ(end.row, c.end.row) << c.length;
    EXPECT_EQ(end.col, c.end.col) << c.length;
  }
}

TEST(Paragraph, TheLastRowIsWrittenOverRatherThanScrolled) {
  Paragraph p(25, 75);
  p.t.pc.screen().locate(24, 1);
  p.t.pc.screen().print("keep");
  p.t.pc.screen().locate(25, 75);
  const TextCell end = p.print("abcdef ghi");
  EXPECT_EQ(p.row(24).substr(0, 4), "keep");
  EXPECT_EQ(p.row(25).substr(0, 11), "abcdef ghi ");
  EXPECT_EQ(end.row, 25);
  EXPECT_EQ(end.col, 12);
}

}  // namespace
}  // namespace mdx
