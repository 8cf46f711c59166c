// The command line parser and the game argument's split.

#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "shell/program.h"

namespace mdx {
namespace {

// Passes literal argument lists to the parser and literal paths to the splitter, then compares the
// returned fields, so the files named need not exist.
TEST(CommandLine, OptionsAndTheGameFile) {
  // The value options take the argument after them, so "keys" becomes the script file and not a
  // second game name.
  const CommandLineParse p =
      ParseCommandLine({"  games/Kasp.pgn", "--headless", "-s", "keys", "--screen-dump", "s",
                        "--attr-dump", "a", "--sound-log", "l", "--no-mouse"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.gameFile, "games/Kasp.pgn");  // as typed, without its leading blanks
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.scriptFile, "keys");
  EXPECT_EQ(p.options.screenDump, "s");
  EXPECT_EQ(p.options.attrDump, "a");
  EXPECT_EQ(p.options.soundLog, "l");
  EXPECT_FALSE(p.options.mouse);

  // An empty list is no error: the mouse stays on unless switched off.
  const CommandLineParse plain = ParseCommandLine({});
  EXPECT_EQ(plain.error, "");
  EXPECT_EQ(plain.options.gameFile, "");
  EXPECT_FALSE(plain.options.headless);
  EXPECT_TRUE(plain.options.mouse);
  EXPECT_EQ(plain.options.ui, "terminal");
}

TEST(GameArgument, SplitIntoDirectoryAndName) {
  struct Case {
    const char* argument;
    const char* directory;
    // Only the last extension goes: "A.B.GAM" gives "A.B", and a trailing slash leaves the name
    // empty.
    const char* name;
  } cases[] = {
      {"TEST", "/home/u/", "TEST"},         {"TEST.PGN", "/home/u/", "TEST"},
      {"GAMES/TEST.PGN", "GAMES/", "TEST"}, {"C:\\GAMES\\TEST.PGN", "C:/GAMES/", "TEST"},
      {"/TMP/A.B.GAM", "/TMP/", "A.B"},     {"GAMES/", "GAMES/", ""},
  };
  for (const auto& c : cases) {
    // The second argument is the directory for a bare name such as "TEST"; "GAMES/TEST.PGN" keeps
    // its own "GAMES/".
    const GameArgument split = SplitGameArgument(c.argument, "/home/u/");
    EXPECT_EQ(split.directory, c.directory) << c.argument;
    EXPECT_EQ(split.name, c.name) << c.argument;
  }
}

}  // namespace
}  // namespace mdx
