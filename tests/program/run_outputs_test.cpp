// The files a scripted run reads and writes beside the game: a key script that cannot be
// read, and a sound log or a screen dump that cannot be written, end the run with a message
// and status 1.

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

TEST(RunOutputs, DumpThatCannotBeWrittenFailsTheRun) {
  // Each dump on its own fails the run; the other one is still written.
  struct Case {
    const char* option;
    const char* kind;
    const char* other;  // the dump written beside it
  };
  const Case cases[] = {
      {"--screen-dump", "screen dump", ".attrs"},
      {"--attr-dump", "attribute dump", ".screen"},
  };
  const char* targets[] = {
      "/dev/full",     // opens, but the bytes do not reach it
      "dumps",         // a directory: cannot be opened
      "missing/dump",  // no such directory
  };
  for (const Case& c : cases) {
    for (const std::string target : targets) {
      if (target[0] == '/' && !std::filesystem::exists(target)) continue;
      ProgramRun run;
      run.writeDefaultSettings();
      run.writeFile("dumps/other", "");
      const std::string what = std::string(c.option) + " " + target;
      EXPECT_EQ(run.run("Q<CR>", {c.option, target}), 1) << what;
      EXPECT_TRUE(
          Mentions(run.stderrText(), std::string("cannot write the ") + c.kind + " " + target))
          << what << ": " << run.stderrText();
      EXPECT_FALSE(run.readFile(c.other).empty()) << what;
    }
  }
}

}  // namespace
}  // namespace mdx::test
