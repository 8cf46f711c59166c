// Stats in a real terminal: "(G)o" clicked on the selection screen, the search confirmed,
// and the report read on the screen with its waits.

#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"
#include "tmux_session.h"

namespace mdx::test {
namespace {

// The heading is nine lines in a fixed order, with opening, colour and result as the fifth to
// seventh. Four numbers and "Stop" follow with no move between them, and every line ends in CR LF.
std::string Game(const char* opening, const char* colour, const char* result) {
  std::string out;
  for (const char* line :
       {"Club", "1989-12", "Smith", "2100", opening, colour, result, "1900", "Owner"})
    out += std::string(line) + "\r\n";
  return out + " 0 \r\n 1 \r\n 1 \r\n 1 \r\nStop\r\n";
}

TEST(StatisticsTerminal, ClickGoAndReadTheReport) {
  ProgramRun run;
  run.writeDefaultSettings();
  run.writeFile("Smit9-12.GAM", Game("Ruy Lopez", "White", "Win"));
  run.writeFile("Smit9-11.GAM", Game("Caro-Kann", "Black", "Draw"));
  TmuxSession tmux(run);
  ASSERT_TRUE(tmux.waitForText(20, 1, "MARDOVEX Version 6.00"));
  tmux.sendKey("s");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Statistics assembler:"));
  ASSERT_TRUE(tmux.waitForText(21, 60, "(G)o"));
  // "(G)o" starts at column 60, so column 61 is the G.
  tmux.click(21, 61);
  ASSERT_TRUE(tmux.waitForText(20, 1, "Statistics directory ./"));
  ASSERT_TRUE(tmux.waitForText(21, 1, "Filename = ????????.GAM"));
  tmux.sendKey("Enter");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Searching algorithms for ./????????.GAM (<Yes>/No)"));
  tmux.sendKey("Enter");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Results output to (P)rinter ,(F)ile or <(S)creen>"));
  tmux.sendKey("Enter");
  ASSERT_TRUE(tmux.waitForText(24, 1, "List filenames (Yes/<No>)"));
  // No Enter follows: the n alone brings the next question, on the same row at column 40.
  tmux.sendLiteral("n");
  ASSERT_TRUE(tmux.waitForText(24, 40, "List headings (Yes/<No>)"));
  tmux.sendLiteral("n");
  ASSERT_TRUE(tmux.waitForText(22, 1, "End of search!"));
  tmux.sendKey("Enter");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Results for filename = ./????????.GAM"));
  ASSERT_TRUE(tmux.waitForText(21, 1, std::string(80, '-')));
  tmux.sendKey("Enter");
  // RUY's 1 / 0 / 0 / 0 on the left (White) and CAR's 0 / 1 / 0 / 0 on the right (Black) add up to
  // 1 / 1 / 0 / 0 out of 2 games.
  ASSERT_TRUE(
      tmux.waitForText(24, 1, "Totals =       1 / 1 / 0 / 0              out of  2  games"));
  EXPECT_TRUE(tmux.waitForText(20, 1, "CAR            0 / 0 / 0 / 0               0 / 1 / 0 / 0"));
  EXPECT_TRUE(tmux.waitForText(21, 1, "RUY            1 / 0 / 0 / 0               0 / 0 / 0 / 0"));
  tmux.sendKey("Enter");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Statistics assembler:"));
  tmux.sendLiteral("q");
  ASSERT_TRUE(tmux.waitForText(20, 1, "MARDOVEX Version 6.00"));
  tmux.sendLiteral("q");
  ASSERT_TRUE(tmux.waitForText(21, 26, " Exit MARDOVEX Version 6.00"));
  tmux.sendKey("Enter");
  EXPECT_NE(tmux.endReport().find("status=0\n"), std::string::npos);
}

}  // namespace
}  // namespace mdx::test
