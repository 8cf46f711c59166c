// Taking the terminal over and giving it back: terminals that cannot show the screen are
// refused, and a stop from outside leaves the terminal as the program found it until the
// program is continued.

#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "tmux_session.h"

namespace mdx::test {
namespace {

bool AtMainMenu(const TmuxSession& tmux) {
  return tmux.waitForText(20, 1, "MARDOVEX Version 6.00") && tmux.waitForText(24, 2, "«Quit»");
}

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

TEST(TerminalTakeover, StopGivesTheTerminalBackAndContinueTakesItAgain) {
  ProgramRun run;
  run.writeDefaultSettings();
  TmuxOptions options;
  options.jobControl = true;
  TmuxSession tmux(run, {}, options);
  ASSERT_TRUE(AtMainMenu(tmux));
  EXPECT_EQ(tmux.paneModes(), "alternate=1 mouse=11");
  ASSERT_GT(tmux.programPid(), 0);
  ASSERT_EQ(kill(tmux.programPid(), SIGTSTP), 0);

  // At the shell's prompt: the normal screen, no mouse reports, the line modes back.
  const std::string report = tmux.stopReport();
  EXPECT_NE(report.find("modes:icanon echo\n"), std::string::npos) << report;
  EXPECT_EQ(tmux.paneModes(), "alternate=0 mouse=00");

  // Continued in the foreground: the whole screen is drawn again and keys are taken.
  tmux.sendKey("Enter");
  ASSERT_TRUE(AtMainMenu(tmux));
  EXPECT_EQ(tmux.paneModes(), "alternate=1 mouse=11");
  tmux.sendKey("f");
  EXPECT_TRUE(tmux.waitForText(20, 1, "File Menu:"));
}

}  // namespace
}  // namespace mdx::test
