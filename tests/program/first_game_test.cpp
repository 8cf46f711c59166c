// The first game of "--help" and the README, key by key: a new game, a move, an
// annotation, leaving the editor, saving, printing the score sheet and quitting.

#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"

namespace mdx::test {
namespace {

TEST(FirstGame, TheKeysThatHelpListsRecordSaveAndPrintAGame) {
  ProgramRun run;
  run.writeDefaultSettings();
  ASSERT_EQ(run.runRaw({"--help"}), 0);
  const std::string help = run.stdoutText();
  for (const char* key : {"E N", "e4 Enter", "Ctrl+A", "Q Enter", "F S", "P S P", "Q Y"})
    EXPECT_NE(help.find(std::string("\n  ") + key + " "), std::string::npos) << key;

  const std::string keys =
      "EN"                                        // Edit > New
      "Club Cup<CR><CR><CR><CR><CR><CR><CR><CR>"  // the headings
      "<CR>"                                      // the owner
      "e4<CR>"                                    // a move
      "<C-a>Controls the centre<CR>"              // an annotation after it
      "q<CR>"                                     // leave the editor
      "FSFIRST001<CR>"                            // File > Save
      "PSP"                                       // Print > Score sheet, to the printer
      "Q"                                         // the Print menu
      "QY";                                       // Quit, Yes
  ASSERT_EQ(run.run(keys), 0) << run.screenText();
  const std::string game = run.readFile("FIRST001.GAM");
  EXPECT_EQ(game.rfind("Club Cup\r\n", 0), 0u) << game;
  EXPECT_NE(game.find("\r\ne4\r\n"), std::string::npos) << game;
  EXPECT_NE(game.find(" 2  :Controls the centre"), std::string::npos) << game;
  const std::string printed = run.printerOutput();
  EXPECT_NE(printed.find("Club Cup"), std::string::npos) << printed;
  EXPECT_NE(printed.find("e4"), std::string::npos) << printed;
}

}  // namespace
}  // namespace mdx::test
