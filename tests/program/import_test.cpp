// Utility > ASCII Cvt in the whole program: its remembered file, the files it writes.

#include <gtest/gtest.h>

#include "support/program_run.h"

namespace mdx::test {
namespace {

// Each test starts from default settings and one small marked-up text in the run's directory,
// which the picker offers by name.
class AsciiConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    run.writeDefaultSettings();
    run.writeFile("Extract.DAT",
                  "bg\r\nBH\r\nClub\r\nEH\r\n1.e4 e5\r\nBA\r\nOpen.\r\nEA\r\neg\r\n");
  }
  ProgramRun run;
};

TEST_F(AsciiConversion, ConvertsTheOfferedFileIntoTheGameDirectory) {
  run.run("UA<CR><CR><CR>");
  std::string board;
  for (char c : std::string("23456432") + std::string(8, '1') + std::string(32, '0') +
                    std::string(8, '7') + "89:;<:98")
    board += std::string(1, c) + "\r\n";
  // The counters give 1 annotation, 2 moves, annotation pointer 1 and ply 1; the note follows two
  // half-moves and is keyed 3. The board is still the start position.
  EXPECT_EQ(run.readFile("ASC----1.GAM"),
            "Club\r\n\r\n\r\n\r\n\r\nBlack\r\n\r\n\r\n\r\n 1 \r\n 2 \r\n 1 \r\n 1 \r\n"
            " 3  :Open.\r\ne4\r\ne5\r\n" +
                board);
}

TEST_F(AsciiConversion, EscapeInThePickerKeepsTheRememberedFile) {
  // The second A reopens the picker, so the row read below shows the name offered after the
  // cancel.
  run.run("UA<Esc>A");
  EXPECT_EQ(run.text(22, 1, 22), "Filename = Extract.DAT") << run.screenText();
  EXPECT_FALSE(run.exists("ASC----1.GAM"));
}

}  // namespace
}  // namespace mdx::test
