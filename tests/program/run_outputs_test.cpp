// The files a scripted run reads and writes beside the game: a key script that cannot be
// read and a sound log that cannot be written end the run with a message and status 1.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/program_run.h"

namespace mdx::test {
namespace {

bool Mentions(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

TEST(RunOutputs, KeyScriptThatIsADirectoryIsRefused) {
  ProgramRun run;
  run.writeDefaultSettings();
  run.writeFile("keys/Q", "Q<CR>");
  EXPECT_EQ(run.runRaw({"--headless", "-s", "keys"}), 1);
  EXPECT_TRUE(Mentions(run.stderrText(), "key script keys")) << run.stderrText();
}

TEST(RunOutputs, SoundLogThatCannotBeWrittenFailsTheRun) {
  // "Q" sounds the chime, <CR> then quits, which alone would end with status 0.
  const char* logs[] = {
      "/dev/full",    // opens, but no line reaches it
      "logs",         // a directory: cannot be opened
      "missing/log",  // no such directory
  };
  for (const std::string log : logs) {
    if (log[0] == '/' && !std::filesystem::exists(log)) continue;
    ProgramRun run;
    run.writeDefaultSettings();
    run.writeFile("logs/other", "");
    EXPECT_EQ(run.run("Q<CR>", {"--sound-log", log}), 1) << log;
    EXPECT_TRUE(Mentions(run.stderrText(), "sound log " + log)) << log << ": " << run.stderrText();
  }
}

}  // namespace
}  // namespace mdx::test
