// Taking the terminal over: terminals that cannot show the screen are refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "tmux_session.h"

namespace mdx::test {
namespace {

bool ScreenHolds(const std::vector<std::string>& rows, const std::string& text) {
  std::string all;
  for (const std::string& row : rows) all += row;  // a long message wraps onto the next row
  return all.find(text) != std::string::npos;
}

TEST(TerminalTakeover, TerminalsWithoutCursorAddressingAreRefused) {
  struct Case {
    const char* term;
    const char* message;
  } cases[] = {
      {"dumb", "mardovex: the terminal type \"dumb\" cannot place the cursor"},
      {"no-such-terminal", "mardovex: cannot use the terminal type \"no-such-terminal\""},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.writeDefaultSettings();
    TmuxSession tmux(run, {}, TmuxOptions{80, 25, {std::string("TERM=") + c.term}});
    const std::string report = tmux.endReport();
    EXPECT_NE(report.find("status=1\n"), std::string::npos) << c.term << "\n" << report;
    EXPECT_NE(report.find("modes:icanon echo\n"), std::string::npos) << c.term << "\n" << report;
    EXPECT_TRUE(ScreenHolds(tmux.screen(), c.message)) << c.term << "\n" << tmux.screenText();
  }
}

}  // namespace
}  // namespace mdx::test
