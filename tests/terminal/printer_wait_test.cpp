// Sending a job to a print command that takes its time, in a real terminal: row 25 says
// the job is being sent, and keys typed meanwhile are dropped instead of answering
// whatever comes next.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/program_run.h"
#include "tmux_session.h"

namespace mdx::test {
namespace {

TEST(PrinterWait, TheWaitIsShownAndKeysTypedMeanwhileAreDropped) {
  ProgramRun run;
  run.writeDefaultSettings();
  // The print command takes the job only once the test says so.
  TmuxOptions options;
  options.environment = {"MARDOVEX_PRINTER=|while [ ! -f go ]; do sleep 0.05; done; cat > job.txt"};
  TmuxSession tmux(run, {}, options);
  ASSERT_TRUE(tmux.waitForText(20, 1, "MARDOVEX Version 6.00"));
  tmux.sendLiteral("p");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Print Menu: "));
  tmux.sendLiteral("c");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Captured pieces output to (P)rinter"));
  tmux.sendLiteral("p");
  ASSERT_TRUE(tmux.waitForText(25, 1, "Sending the report to the printer ..."));
  tmux.sendLiteral("q");  // would leave the Print menu
  tmux.sendKey("Enter");
  std::ofstream(run.dir() / "go") << "";
  ASSERT_TRUE(tmux.waitForText(20, 1, "Print Menu: "));
  EXPECT_TRUE(tmux.waitFor("the job", [&](const std::vector<std::string>&) {
    return run.readFile("job.txt").find("Captured pieces!!") != std::string::npos;
  }));
  // Still in the Print menu, with the note gone: the keys typed during the wait did nothing.
  tmux.sendLiteral("c");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Captured pieces output to (P)rinter"));
  EXPECT_EQ(tmux.screen()[24].find("Sending"), std::string::npos);
  tmux.sendKey("Escape");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Print Menu: "));
  tmux.sendLiteral("q");
  EXPECT_TRUE(tmux.waitForText(20, 1, "MARDOVEX Version 6.00"));
}

}  // namespace
}  // namespace mdx::test
