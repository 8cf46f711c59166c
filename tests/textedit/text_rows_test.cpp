/*
 * Checks how text is broken into screen rows of at most 80 characters and put together again.
 * TakeLastWord splits one overlong row, LayOutText fills rows from a first row down to row 25 and
 * leaves the rest in tail, and JoinRows turns rows and tail back into one text. The glued flag
 * links them: it marks a break inside a word, where joining must not add a blank. Blank runs at a
 * break shrink to one, so a joined text can differ from its source, but laying it out again
 * changes nothing.
 */
#include "textedit/text_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mdx {
namespace {

std::string W(char c, int n) { return std::string(static_cast<size_t>(n), c); }

// The rows first..last of a layout.
std::vector<std::string> Rows(const TextRows& rows) {
  // The line array is indexed by screen row, so the copy starts at first and not at 0. An empty
  // text still has one row, an empty one.
  std::vector<std::string> out;
  for (int r = rows.first; r <= rows.last; ++r) out.push_back(rows.line[static_cast<size_t>(r)]);
  return out;
}

// What is kept has at most 80 characters, with one blank after its last word if there is room: 79
// letters keep theirs, 80 letters lose it. Only a cut inside a word sets glued, so 84 blanks do
// not.
TEST(TakeLastWord, TakesTheWordBeforeTrailingBlanksWithThem) {
  struct Case {
    std::string row, keep, moved;
    bool glued;
  } cases[] = {
      {"abc def", "abc ", "def", false},
      {"abc def  ", "abc ", "def  ", false},              // the blanks go with the word
      {"abc   def", "abc ", "def", false},                // blanks between are dropped
      {W('w', 79) + "   ", W('w', 79) + " ", "", false},  // one word that fits stays
      {W('w', 80) + " ", W('w', 80), "", false},
      {W('w', 85), W('w', 80), W('w', 5), true},  // a longer one breaks at column 80
      {W(' ', 84), W(' ', 80), "", false},
  };
  for (const Case& c : cases) {
    const RowSplit split = TakeLastWord(c.row);
    // The brackets make blanks at the ends visible in a failure message.
    EXPECT_EQ(split.keep, c.keep) << "[" << c.row << "]";
    EXPECT_EQ(split.moved, c.moved) << "[" << c.row << "]";
    EXPECT_EQ(split.glued, c.glued) << "[" << c.row << "]";
  }
}

TEST(LayOutText, WrapsWordsAtColumn80AndJoinsThemBack) {
  // 39 + 1 + 39 is 79, which leaves just column 80 for the blank before the next word.
  const std::string a39 = W('a', 39), b39 = W('b', 39);
  struct Case {
    const char* what;
    std::string text;
    int first;
    std::vector<std::string> rows;
    std::string tail;
    std::string joined;
  } cases[] = {
      {"empty", "", 21, {""}, "", ""},
      {"one row, blanks at the ends dropped",
       "  the quick  brown fox ",
       21,
       {"the quick  brown fox"},
       "",
       "the quick  brown fox"},
      {"exactly 80",
       a39 + " " + W('b', 40),
       21,
       {a39 + " " + W('b', 40)},
       "",
       a39 + " " + W('b', 40)},
      {"81 at a blank", W('w', 80) + " xyz", 21, {W('w', 80), "xyz"}, "", W('w', 80) + " xyz"},
      {"the last word over column 80",
       a39 + " " + b39 + " cc",
       21,
       {a39 + " " + b39 + " ", "cc"},
       "",
       a39 + " " + b39 + " cc"},
      {"a blank run across the break",
       W('a', 78) + "   bbb",
       21,
       {W('a', 78) + " ", "bbb"},
       "",
       W('a', 78) + " bbb"},
      {"a blank run at a break is one blank, after which the next word fits",
       W('a', 70) + "   " + W('b', 8) + " c",
       21,
       {W('a', 70) + " " + W('b', 8) + " ", "c"},
       "",
       W('a', 70) + " " + W('b', 8) + " c"},
      {"a word over 80 is broken and comes back whole",
       "ab " + W('w', 90) + " cd",
       21,
       {"ab ", W('w', 80), W('w', 10) + " cd"},
       "",
       "ab " + W('w', 90) + " cd"},
      {"more than the rows: the rest is the tail",
       a39 + " " + b39 + " c d e",
       25,
       {a39 + " " + b39},
       "c d e",
       a39 + " " + b39 + " c d e"},
      {"a long word at row 25 goes on in the tail",
       "x " + W('w', 100) + " y",
       25,
       {"x"},
       W('w', 100) + " y",
       "x " + W('w', 100) + " y"},
      {"a long word broken at row 25",
       W('w', 100) + " y",
       25,
       {W('w', 80)},
       W('w', 20) + " y",
       W('w', 100) + " y"},
  };
  // With 70 a's and three blanks, eight b's would end in column 81. The break reduces the run to
  // one blank, after which they end in column 79 and fit on the same row after all.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TextRows rows = LayOutText(c.text, c.first);
    EXPECT_EQ(Rows(rows), c.rows);
    EXPECT_EQ(rows.tail, c.tail);
    // The tail takes part in the join. A word cut at row 25 (80 letters shown, 20 in the tail)
    // must come back without a blank inside.
    EXPECT_EQ(JoinRows(rows), c.joined);
    for (const std::string& row : rows.line) EXPECT_LE(row.size(), 80u);
  }
}

// The words of a text, whatever the blanks between them.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t i = 0;
  while ((i = text.find_first_not_of(' ', i)) != std::string::npos) {
    // The last word may have no blank after it; find then returns npos, and min turns that into
    // the end of the text.
    const size_t end = std::min(text.find(' ', i), text.size());
    words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

// More text than rows 20 to 25 hold: the rows are filled down to row 25 and the rest comes
// back after them, every word in its place; laying the result out again changes nothing.
TEST(LayOutText, AParagraphLongerThanTheRowsComesBackWhole) {
  std::string text;
  // This makes 886 characters for six rows of 80, so a tail is certain. The triple blanks put runs
  // of different length near the breaks.
  for (int i = 0; i < 120; ++i) text += "word" + std::to_string(i) + (i % 7 == 0 ? "   " : " ");
  const TextRows rows = LayOutText(text, 20);
  EXPECT_EQ(rows.last, 25);
  EXPECT_NE(rows.line[25], "");
  // The tail starts at the beginning of a word, without a leading blank.
  EXPECT_EQ(rows.tail.substr(0, 4), "word");
  const std::string joined = JoinRows(rows);
  // Words are compared and not the strings, because a run of three blanks at a break comes back as
  // one.
  EXPECT_EQ(Words(joined), Words(text));
  EXPECT_EQ(JoinRows(LayOutText(joined, 20)), joined);
}

TEST(JoinRows, OneBlankBetweenRowsNoneAtTheEnds) {
  TextRows rows;
  rows.first = 21;
  rows.last = 23;
  rows.line[21] = "the quick ";
  rows.line[22] = "";
  rows.line[23] = "brown fox   ";
  EXPECT_EQ(JoinRows(rows), "the quick brown fox");
  rows.line[22] = "   ";
  EXPECT_EQ(JoinRows(rows), "the quick brown fox");
  rows.glued[21] = true;  // a glued row that ends in a blank still breaks there
  EXPECT_EQ(JoinRows(rows), "the quick brown fox");
  // glued[21] is still set from the step before, so quick and er join into one word. Row 22 is not
  // glued, so a blank precedes brown.
  rows.line[21] = "the quick";
  rows.line[22] = "er";
  EXPECT_EQ(JoinRows(rows), "the quicker brown fox");
}

}  // namespace
}  // namespace mdx
