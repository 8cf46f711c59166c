// The game header: who is White and Black by the owner's colour, and the print zones that
// lay out its third to fifth lines alike on paper and on the screen.

#include "report/print_header.h"

#include <gtest/gtest.h>

#include "report/report_rig.h"

namespace mdx::test {
namespace {

void Header(ReportWriter& out, ReportSource& session) { PrintHeader(out, session.game); }

TEST(PrintHeader, TheOwnersColourDecidesWhoIsWhite) {
  struct Case {
    const char* colour;
    std::vector<std::string> lines;  // from the third
  } cases[] = {
      {"White",
       {"Opening = Ruy Lopez as White              Result =  Win",
        "White = Jan Owner           (2000)", "Black = Smith (1800)"}},
      {"Black",
       {"Opening = Ruy Lopez as Black              Result =  Win", "White = Smith (1800)",
        "Black = Jan Owner           (2000)"}},
      {"Both", {"Opening = Ruy Lopez as Both Result =  Win", "Both<> Black or White"}},
  };
  for (const Case& c : cases) {
    ReportRig rig;
    rig.session.game.headings[6] = c.colour;
    std::vector<std::string> lines = {"Tournament = Club", "Date = 1989-12"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(rig.paper(Header), Crlf(lines)) << c.colour;
  }
}

// The zone after the opening line: the first zone start after the cursor's column, so an
// item that ends just before a start moves to it, one that ends on or after it to the
// next; from column 71 on, the result goes on the next line.
TEST(PrintHeader, ZoneTabsAgreeOnPaperAndScreen) {
  struct Case {
    int openingLength;  // "Opening = X as White" is this long
    std::string third;  // the line(s) it gives
  } cases[] = {
      {27, std::string(27, 'o') + " " + "Result =  Win"},                   // at 28: to 29
      {28, std::string(28, 'o') + std::string(14, ' ') + "Result =  Win"},  // at 29: to 43
      {29, std::string(29, 'o') + std::string(13, ' ') + "Result =  Win"},  // at 30: to 43
      {69, std::string(69, 'o') + " " + "Result =  Win"},                   // at 70: to 71
      {70, std::string(70, 'o') + "\r\nResult =  Win"},                     // at 71: a new line
      {75, std::string(75, 'o') + "\r\nResult =  Win"},
  };
  for (const Case& c : cases) {
    ReportRig rig;
    // "Opening = " + opening + " as White" fills the length with the opening's letters.
    const std::string prefix = "Opening = ", suffix = " as White";
    rig.session.game.headings[5] =
        std::string(static_cast<size_t>(c.openingLength) - prefix.size() - suffix.size(), 'o');
    std::string expected = c.third;
    const std::string filled = prefix + rig.session.game.headings[5] + suffix;
    expected.replace(0, static_cast<size_t>(c.openingLength), filled);
    const std::string paper = rig.paper(Header);
    EXPECT_NE(paper.find("Date = 1989-12\r\n" + expected + "\r\n"), std::string::npos)
        << c.openingLength << "\n"
        << paper;

    // On the screen "Result" starts in the same column, or on the next row.
    rig.screen(Header);
    const size_t lineEnd = expected.find("\r\n");
    const int column =
        lineEnd == std::string::npos ? static_cast<int>(expected.find("Result")) + 1 : 1;
    int found = 0;
    for (int r = 20; r <= 25 && found == 0; ++r) {
      const size_t at = rig.row(r).find("Result =  ");
      if (at != std::string::npos) found = static_cast<int>(at) + 1;
    }
    EXPECT_EQ(found, column) << c.openingLength;
  }
}

TEST(PrintHeader, OnTheScreenTheWindowIsClearedFirst) {
  ReportRig rig;
  rig.t->pc.screen().locate(25, 1);
  rig.t->pc.screen().print("left over");
  rig.screen(Header);
  EXPECT_EQ(rig.text(20, 1, 17), "Tournament = Club");
  EXPECT_EQ(rig.text(24, 1, 20), "Black = Smith (1800)");
  EXPECT_EQ(rig.row(25), std::string(80, ' '));
}

}  // namespace
}  // namespace mdx::test
