// The notice a window too small for the PC screen shows: the size needed first, wrapped to
// the window's width.

#include "ui/backend/terminal/too_small_notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mdx {
namespace {

using Lines = std::vector<std::string>;

// Wrapping turns some blanks into line breaks, so texts are compared with the blanks taken out.
// Lost, doubled or reordered characters still show.
std::string WithoutBlanks(const Lines& lines) {
  std::string out;
  for (const std::string& line : lines) {
    for (char c : line) {
      if (c != ' ') out += c;
    }
  }
  return out;
}

TEST(TooSmallNotice, BreaksBetweenWordsAndKeepsSizesWhole) {
  struct Case {
    int columns, rows;
    // At width 10, "larger (it" fills its line exactly. "is" then stands alone, because "10 x
    // 30)." would not fit after it and a size is not split.
    Lines lines;
  } cases[] = {
      {79, 30, {"80 x 25 needed: please make the window larger (it is 79 x 30)."}},
      {24, 10, {"80 x 25 needed: please", "make the window larger", "(it is 24 x 10)."}},
      {10,
       30,
       {"80 x 25", "needed:", "please", "make the", "window", "larger (it", "is", "10 x 30)."}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TooSmallNotice(c.columns, c.rows), c.lines) << c.columns << " x " << c.rows;
  }
}

TEST(TooSmallNotice, EveryWidthGetsTheWholeNoticeInLinesThatFit) {
  for (int columns = 1; columns <= 80; ++columns) {
    const std::string whole = "80 x 25 needed: please make the window larger (it is " +
                              std::to_string(columns) + " x 5).";
    // The row count only fills in the text and does not cap the list: at width 1 each line holds
    // one character, far more than 5 lines.
    const Lines lines = TooSmallNotice(columns, 5);
    ASSERT_FALSE(lines.empty()) << columns;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), static_cast<size_t>(columns)) << columns << ": " << line;
      EXPECT_FALSE(line.empty() || line.front() == ' ') << columns;
    }
    EXPECT_EQ(WithoutBlanks(lines), WithoutBlanks({whole})) << columns;
    // "80 x 25" is 7 characters long, so narrower windows have to split even the size.
    if (columns >= 7) {
      EXPECT_EQ(lines.front().substr(0, 7), "80 x 25") << columns;
    }
  }
}

}  // namespace
}  // namespace mdx
