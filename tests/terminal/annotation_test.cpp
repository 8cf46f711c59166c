// An annotation written in a real terminal with the editing keys and a letter beyond ASCII,
// saved, shown again after the program starts anew, edited and deleted, the file checked
// each time; and the terminal output two edits of the full-screen text editor cost.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "program/game_fixture.h"
#include "support/program_run.h"
#include "tmux_session.h"

namespace mdx::test {
namespace {

bool AtMainMenu(const TmuxSession& tmux) {
  return tmux.waitForText(20, 1, "MARDOVEX Version 6.00") && tmux.waitForText(24, 2, "«Quit»");
}

bool AtTheLegend(const TmuxSession& tmux) { return tmux.waitForText(20, 1, "Notation = "); }

// q and Enter at the editor's entry, then File > Save under the name proposed.
[[nodiscard]] bool QuitAndSave(const TmuxSession& tmux, const std::string& name) {
  tmux.sendLiteral("q");
  tmux.sendKey("Enter");
  if (!AtMainMenu(tmux)) return false;
  tmux.sendKey("f");
  if (!tmux.waitForText(20, 1, "File Menu:")) return false;
  tmux.sendKey("s");
  if (!tmux.waitForText(21, 1, "Filename = " + name)) return false;
  tmux.sendKey("Enter");
  return AtMainMenu(tmux) && tmux.waitForText(20, 38, "./" + name.substr(0, 8));
}

void Quit(const TmuxSession& tmux) {
  tmux.sendKey("q");
  ASSERT_TRUE(tmux.waitForText(21, 26, " Exit MARDOVEX Version 6.00"));
  tmux.sendKey("Enter");
  EXPECT_NE(tmux.endReport().find("status=0\n"), std::string::npos);
}

// The annotation lines of a saved game (its count is line 10).
std::vector<std::string> AnnotationLines(const ProgramRun& run, const std::string& name) {
  const std::vector<std::string> lines = FileLines(run.readFile(name));
  if (lines.size() < 13) return {"<short file>"};
  const size_t count = static_cast<size_t>(std::stoi(lines[9]));
  return {lines.begin() + 13, lines.begin() + 13 + static_cast<long>(count)};
}

// The bytes of the colour controls in terminal output: SGR sequences (ESC [ ... m) and the
// shift-in ncurses sends with them.
size_t ColourBytes(const std::string& output) {
  size_t n = 0;
  for (size_t i = 0; i < output.size(); ++i) {
    if (output[i] == '\x0f') {
      ++n;
    } else if (output.compare(i, 2, "\x1b[") == 0) {
      const size_t end = output.find_first_not_of("0123456789;", i + 2);
      if (end != std::string::npos && output[end] == 'm') {
        n += end + 1 - i;
        i = end;
      }
    }
  }
  return n;
}

class AnnotateInTerminal : public ::testing::Test {
 protected:
  void SetUp() override { run_.writeDefaultSettings(); }
  ProgramRun run_;
};

TEST_F(AnnotateInTerminal, WriteSaveReopenShowEditAndDelete) {
  {
    TmuxSession tmux(run_);
    ASSERT_TRUE(AtMainMenu(tmux));
    tmux.sendKey("e");
    ASSERT_TRUE(tmux.waitForText(20, 1, "Edit Menu:"));
    tmux.sendKey("n");
    ASSERT_TRUE(tmux.waitForText(20, 1, "Tournament ="));
    for (int i = 0; i < 9; ++i) tmux.sendKey("Enter");
    ASSERT_TRUE(AtTheLegend(tmux));
    tmux.sendLiteral("a");
    tmux.sendKey("Enter");
    ASSERT_TRUE(tmux.waitForText(20, 1, "Annotation Editor:"));
    // "Xafe wins": X deleted, C inserted, e written over with é, s taken back and typed
    // again with "!". The euro sign has no code page 437 character and types nothing.
    tmux.sendLiteral(
        "Xa\xE2\x82\xAC"
        "fe wins");
    ASSERT_TRUE(tmux.waitForText(21, 1, "Xafe wins_"));
    tmux.sendKey("Home");
    tmux.sendKey("DC");
    tmux.sendKey("IC");
    tmux.sendLiteral("C");
    tmux.sendKey("Right");
    tmux.sendKey("Right");
    tmux.sendKey("IC");
    tmux.sendLiteral("\xC3\xA9");
    ASSERT_TRUE(tmux.waitForText(21, 1, "Caf\xC3\xA9_wins"));
    tmux.sendKey("Up");
    tmux.sendKey("Down");
    tmux.sendKey("End");
    tmux.sendKey("BSpace");
    tmux.sendLiteral("s!");
    tmux.sendKey("Left");
    ASSERT_TRUE(tmux.waitForText(21, 1, "Caf\xC3\xA9 wins_"));
    tmux.sendKey("Enter");
    ASSERT_TRUE(AtTheLegend(tmux));
    ASSERT_TRUE(QuitAndSave(tmux, "Oppo9999.GAM"));
    EXPECT_EQ(AnnotationLines(run_, "Oppo9999.GAM"),
              std::vector<std::string>{" 1  :Caf\x82 wins!"});
    Quit(tmux);
  }
  {
    TmuxSession tmux(run_, {"oppo9999.gam"});
    ASSERT_TRUE(AtMainMenu(tmux));
    tmux.sendKey("e");
    ASSERT_TRUE(tmux.waitForText(20, 1, "Edit Menu:"));
    tmux.sendKey("g");
    ASSERT_TRUE(tmux.waitForText(20, 1, "Annotation Editor: <(Q)uit>  (D)elete  (E)dit"));
    ASSERT_TRUE(tmux.waitForText(21, 1, "Caf\xC3\xA9 wins!"));
    tmux.sendLiteral("e");
    ASSERT_TRUE(tmux.waitForText(21, 1, "_af\xC3\xA9 wins!"));
    tmux.sendKey("End");
    tmux.sendLiteral(" at last");
    tmux.sendKey("Enter");
    ASSERT_TRUE(AtTheLegend(tmux));
    ASSERT_TRUE(QuitAndSave(tmux, "oppo9999.GAM"));
    EXPECT_EQ(AnnotationLines(run_, "Oppo9999.GAM"),
              std::vector<std::string>{" 1  :Caf\x82 wins! at last"});

    tmux.sendKey("e");
    ASSERT_TRUE(tmux.waitForText(20, 1, "Edit Menu:"));
    tmux.sendKey("g");
    ASSERT_TRUE(tmux.waitForText(21, 1, "Caf\xC3\xA9 wins! at last"));
    tmux.sendLiteral("d");
    ASSERT_TRUE(tmux.waitForText(25, 2, "*** Delete this annotation? (Yes/<N>o) ***"));
    tmux.sendLiteral("y");
    ASSERT_TRUE(AtTheLegend(tmux));
    ASSERT_TRUE(QuitAndSave(tmux, "oppo9999.GAM"));
    EXPECT_EQ(AnnotationLines(run_, "Oppo9999.GAM"), std::vector<std::string>{});
    Quit(tmux);
  }
}

// The bytes sent to the terminal for a character typed at the end of a row, and for one
// inserted at row 21, column 1 before four full rows, whose last words all move down.
TEST_F(AnnotateInTerminal, TypingCostsFewTerminalBytes) {
  std::string fourRows;
  for (int i = 0; i < 32; ++i) fourRows += std::string(9, static_cast<char>('a' + i % 26)) + " ";
  fourRows.pop_back();
  GameFileText game;
  game.moves = {"e4", "Stop"};
  game.annotations = {" 1  :" + fourRows};
  run_.writeFile("FOUROWS-.GAM", game.bytes());
  TmuxSession tmux(run_, {"FOUROWS-.GAM"});
  ASSERT_TRUE(AtMainMenu(tmux));
  tmux.sendKey("e");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Edit Menu:"));
  tmux.sendKey("g");
  ASSERT_TRUE(tmux.waitForText(21, 1, "aaaaaaaaa bbbbbbbbb"));
  tmux.sendLiteral("e");
  ASSERT_TRUE(tmux.waitForText(21, 1, "_aaaaaaaa bbbbbbbbb"));
  ASSERT_TRUE(tmux.waitForText(24, 71, "fffffffff"));
  const std::string log = (run_.dir() / "output.log").string();

  tmux.sendKey("Home");
  tmux.sendKey("IC");
  ASSERT_TRUE(tmux.waitForText(21, 1, "\xE2\x96\x92"));  // the insert mark
  const size_t inserted = tmux.outputBytesOf([&] { tmux.sendLiteral("X"); }, 21, 1,
                                             "X\xE2\x96\x92"
                                             "aaaaaaaa",
                                             log);
  ASSERT_TRUE(tmux.waitForText(25, 1, "fffffffff"));  // the last word went down a row

  tmux.sendKey("Down");
  tmux.sendKey("Down");
  tmux.sendKey("Down");
  tmux.sendKey("Down");
  tmux.sendKey("End");
  ASSERT_TRUE(tmux.waitForText(25, 10, "\xE2\x96\x92"));
  const size_t atEnd =
      tmux.outputBytesOf([&] { tmux.sendLiteral("z"); }, 25, 10, "z\xE2\x96\x92", log);
  // Of those, the bytes that set and reset colours: ncurses ends every refresh by putting
  // the terminal back to its plain colours, and sets the message area's again at the next.
  const std::string output = run_.readFile("output.log");
  const size_t colours = ColourBytes(output.substr(output.size() - atEnd));
  std::printf(
      "terminal output in the text editor: %zu bytes for a character typed at the end of a "
      "row (%zu of them colour changes), %zu for one inserted before four full rows\n",
      atEnd, colours, inserted);
  EXPECT_GT(atEnd, 0u);
  EXPECT_LT(atEnd - colours, 40u);
  EXPECT_LT(atEnd, 64u);
  EXPECT_GT(inserted, 0u);
  EXPECT_LT(inserted, 600u);
}

}  // namespace
}  // namespace mdx::test
