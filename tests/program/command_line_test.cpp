// The command line: options, exit statuses and the refusals before anything runs.

#include <gtest/gtest.h>

#include "support/program_run.h"

namespace mdx::test {
namespace {

// Each test drives the real program through a ProgramRun and judges it from outside, by exit
// status, captured output, files left behind and screen text. Tests that go on to the menus write
// default settings first, while the refusal tests write none, so a mardovex.dat found afterwards
// points to a program that started work too early.
TEST(CommandLine, RefusedWithAMessageAndStatus1) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--headless"}, "-s"},
      {{"--headless", "-s"}, "-s"},
      {{"--png", "frame.png"}, "--png"},  // the terminal shows no pixels
      {{"--ui", "paper", "--headless", "-s", "x"}, "paper"},
      {{"a.gam", "b.gam"}, "b.gam"},
      {{"--headless", "-s", "missing-script"}, "missing-script"},
  };
  for (const auto& c : cases) {
    // A fresh run for each case, so that a file left by one cannot fail the next.
    ProgramRun run;
    EXPECT_EQ(run.runRaw(c.args), 1) << c.mentions;
    EXPECT_NE(run.stderrText().find(c.mentions), std::string::npos) << run.stderrText();
    EXPECT_FALSE(run.exists("mardovex.dat"));
  }
}

TEST(CommandLine, UnknownKeyNameRefusedBeforeAnythingRuns) {
  ProgramRun run;
  // The bad name follows a valid key, so the whole script has to be checked before its first key
  // is played.
  EXPECT_EQ(run.run("<CR><Bogus><CR>"), 1);
  EXPECT_NE(run.stderrText().find("Bogus"), std::string::npos) << run.stderrText();
  EXPECT_FALSE(run.exists("mardovex.dat"));
  EXPECT_FALSE(run.exists(".screen"));
}

TEST(CommandLine, HelpAndVersion) {
  ProgramRun run;
  EXPECT_EQ(run.runRaw({"--version"}), 0);
  EXPECT_EQ(run.stdoutText(), "MARDOVEX Version 6.00\n");
  EXPECT_EQ(run.runRaw({"--help"}), 0);
  EXPECT_NE(run.stdoutText().find("--headless"), std::string::npos);
}

TEST(CommandLine, ExitStatusesAndDumps) {
  ProgramRun run;
  run.writeDefaultSettings();
  EXPECT_EQ(run.run("Q<CR>"), 0);
  EXPECT_EQ(run.screen().size(), 25u);
  // Without the Enter of the run above, the exit question is still open.
  EXPECT_EQ(run.run("Q"), 3) << "the script ran out while the program waited";
  EXPECT_EQ(run.screen().size(), 25u) << "the dumps are written when the script runs out too";
  EXPECT_EQ(run.text(21, 26, 5), " Exit");
}

TEST(CommandLine, NoMouseIgnoresClicks) {
  ProgramRun run;
  run.writeDefaultSettings();
  run.run("<Click 24,13>", {"--no-mouse"});
  EXPECT_EQ(run.text(20, 1, 8), "MARDOVEX");
  // The same click without the option opens the menu, which proves that the first run ignored it
  // rather than missed.
  run.run("<Click 24,13>");
  EXPECT_EQ(run.text(20, 1, 10), "File Menu:");
}

}  // namespace
}  // namespace mdx::test
