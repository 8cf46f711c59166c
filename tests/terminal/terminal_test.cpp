// The program in a real terminal (tmux): keys, mouse reports and code-page characters make
// the round trip through the terminal backend, and the terminal is given back on each way out.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/program_run.h"
#include "tmux_session.h"

namespace mdx::test {
namespace {

constexpr int kBarRow = 24;

// The main menu has come up: the title line and the bar with its first item highlighted.
bool AtMainMenu(const TmuxSession& tmux) {
  return tmux.waitForText(20, 1, "MARDOVEX Version 6.00") && tmux.waitForText(kBarRow, 2, "«Quit»");
}

// The word the bar's « » enclose, "" when there is none.
std::string Highlighted(const std::vector<std::string>& rows) {
  if (rows.size() < kBarRow) return "";
  const std::string& bar = rows[kBarRow - 1];
  const size_t open = bar.find("«");
  const size_t close = bar.find("»");
  if (open == std::string::npos || close == std::string::npos || close < open) return "";
  return bar.substr(open + std::string("«").size(), close - open - std::string("«").size());
}

bool WaitHighlighted(const TmuxSession& tmux, const std::string& word) {
  return tmux.waitFor("the bar to highlight " + word, [&](const std::vector<std::string>& rows) {
    return Highlighted(rows) == word;
  });
}

bool QuitDialogShown(const std::vector<std::string>& rows) {
  for (const std::string& row : rows) {
    if (row.find("Exit MARDOVEX Version 6.00") != std::string::npos) return true;
  }
  return false;
}

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override { run_.writeDefaultSettings(); }
  ProgramRun run_;
};

TEST_F(TerminalTest, MenuBarFollowsArrowsAndTabs) {
  TmuxSession tmux(run_);
  ASSERT_TRUE(AtMainMenu(tmux));
  struct Step {
    const char* key;
    const char* highlighted;
  };
  const Step steps[] = {
      {"Right", "File"}, {"Tab", "Edit"}, {"Left", "File"},
      {"BTab", "Quit"},  {"Left", "DOS"}, {"Right", "Quit"},
  };
  for (const Step& step : steps) {
    tmux.sendKey(step.key);
    ASSERT_TRUE(WaitHighlighted(tmux, step.highlighted)) << "after " << step.key;
  }
}

TEST_F(TerminalTest, LettersAndAClickOpenTheMenus) {
  TmuxSession tmux(run_);
  ASSERT_TRUE(AtMainMenu(tmux));
  tmux.sendKey("f");
  ASSERT_TRUE(tmux.waitForText(20, 1, "File Menu:"));
  tmux.sendKey("q");
  ASSERT_TRUE(AtMainMenu(tmux));
  tmux.sendKey("U");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Utility Menu:"));
  tmux.sendKey("q");
  ASSERT_TRUE(AtMainMenu(tmux));
  tmux.click(kBarRow, 23);  // "Edit" stands at columns 23-26
  ASSERT_TRUE(tmux.waitForText(20, 1, "Edit Menu:"));
}

TEST_F(TerminalTest, ExtendedKeysReachTheLineEditor) {
  TmuxSession tmux(run_);
  ASSERT_TRUE(AtMainMenu(tmux));
  tmux.sendKey("u");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Utility Menu:"));
  tmux.sendKey("o");
  // The directory field starts at column 24 and holds "./", the insert mark after it.
  ASSERT_TRUE(tmux.waitForText(21, 4, "Default directory = ./▒"));
  struct Step {
    const char* key;
    const char* field;  // the field from column 24, cursor mark included
  };
  // Home puts the mark on the "."; End goes where the text ended before the insert; Insert
  // switches to overwrite mode, whose mark is "_"; Delete takes the "." under the mark.
  const Step steps[] = {
      {"Home", "▒/"},  {"X", "X▒/"}, {"End", "X.▒"}, {"IC", "X._"},
      {"Home", "_./"}, {"Z", "Z_/"}, {"DC", "Z_ "},
  };
  for (const Step& step : steps) {
    tmux.sendKey(step.key);
    ASSERT_TRUE(tmux.waitForText(21, 24, step.field)) << "after " << step.key;
  }
  // F1 ends the field as Enter does: the owner field is edited next.
  tmux.sendKey("F1");
  ASSERT_TRUE(tmux.waitForText(22, 4, "Owner = ▒"));
  ASSERT_TRUE(tmux.waitForText(21, 4, "Default directory = Z/ "));
  // A lone Escape arrives as the key once no sequence follows: the field ends.
  tmux.sendLiteral("ab");
  ASSERT_TRUE(tmux.waitForText(22, 4, "Owner = ab▒"));
  tmux.sendKey("Escape");
  ASSERT_TRUE(tmux.waitForText(23, 4, "Display = Monochrome"));
}

// Alt+Y reaches the Yes/No dialog as the PC's Alt key, which answers nothing (as Escape
// and Y it would answer No); a lone Escape still answers at once.
TEST_F(TerminalTest, AltLetterIsAnAltKeyNotEscapeAndTheLetter) {
  TmuxSession tmux(run_);
  ASSERT_TRUE(AtMainMenu(tmux));
  tmux.sendKey("Q");
  ASSERT_TRUE(tmux.waitFor("the Yes/No dialog", QuitDialogShown));
  tmux.sendKey("M-y");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(QuitDialogShown(tmux.screen())) << tmux.screenText();
  tmux.sendKey("Escape");
  ASSERT_TRUE(tmux.waitFor("the dialog to go", [](const std::vector<std::string>& rows) {
    return rows.size() >= 25 && !QuitDialogShown(rows);
  }));
  EXPECT_TRUE(AtMainMenu(tmux));
}

TEST_F(TerminalTest, BoxDrawingAndGuillemetsShowAsTheirCharacters) {
  TmuxSession tmux(run_);
  ASSERT_TRUE(AtMainMenu(tmux));
  const std::vector<std::string> rows = tmux.screen();
  ASSERT_GE(rows.size(), 25u) << tmux.screenText();
  std::string top = "╔", middle = "║", bottom = "╚";
  for (int i = 0; i < 7; ++i) {
    top += "═══╤";
    middle += "───┼";
    bottom += "═══╧";
  }
  EXPECT_EQ(Columns(rows[0], 1, 33), top + "═══╗");
  EXPECT_EQ(Columns(rows[2], 1, 33), middle + "───║");
  EXPECT_EQ(Columns(rows[16], 1, 33), bottom + "═══╝");
  std::string halfBlocks;
  for (int i = 0; i < 80; ++i) halfBlocks += "▄";
  EXPECT_EQ(rows[18], halfBlocks);
  EXPECT_EQ(Columns(rows[19], 1, 35), "MARDOVEX Version 6.00  « Move # 0 »");
  EXPECT_EQ(Columns(rows[kBarRow - 1], 1, 13), " «Quit»     F");
}

// How the program ends, and the modes `stty -a` finds in the same pane afterwards.
struct Ending {
  const char* name;
  int signal;          // 0: Quit through the menu
  const char* status;  // nullptr: not checked (a sanitizer may report a crash its own way)
};

class TerminalEndingTest : public TerminalTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TerminalEndingTest, TerminalIsBackInItsNormalMode) {
  TmuxSession tmux(run_);
  ASSERT_TRUE(AtMainMenu(tmux));
  const Ending& ending = GetParam();
  if (ending.signal == 0) {
    tmux.sendKey("Q");
    ASSERT_TRUE(tmux.waitFor("the Yes/No dialog", QuitDialogShown));
    tmux.sendKey("Enter");
  } else {
    ASSERT_GT(tmux.programPid(), 0);
    ASSERT_EQ(kill(tmux.programPid(), ending.signal), 0);
  }
  const std::string report = tmux.endReport();
  if (ending.status != nullptr) {
    EXPECT_NE(report.find(std::string("status=") + ending.status + "\n"), std::string::npos)
        << report;
  }
  EXPECT_NE(report.find("modes:icanon echo\n"), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Endings, TerminalEndingTest,
    ::testing::Values(Ending{"Quit", 0, "0"}, Ending{"SIGTERM", SIGTERM, "143"},
                      Ending{"SIGINT", SIGINT, "130"}, Ending{"SIGHUP", SIGHUP, "129"},
                      Ending{"SIGABRT", SIGABRT, "134"}, Ending{"SIGSEGV", SIGSEGV, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A hang-up leaves nobody to ask: a game with changes not saved is written to a file of its
// own in the game directory, and the run ends as a hang-up ends it.
TEST_F(TerminalTest, HangUpWritesAGameWithChangesNotSaved) {
  TmuxSession tmux(run_);
  ASSERT_TRUE(AtMainMenu(tmux));
  tmux.sendKey("e");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Edit Menu:"));
  tmux.sendKey("a");
  tmux.sendLiteral("e4");
  tmux.sendKey("Enter");
  ASSERT_TRUE(tmux.waitForText(3, 48, "1) e4"));
  ASSERT_GT(tmux.programPid(), 0);
  ASSERT_EQ(kill(tmux.programPid(), SIGHUP), 0);
  const std::string report = tmux.endReport();
  EXPECT_NE(report.find("status=129\n"), std::string::npos) << report;
  ASSERT_TRUE(run_.exists("RESCUE01.GAM"));
  EXPECT_NE(run_.readFile("RESCUE01.GAM").find("\r\ne4\r\n"), std::string::npos);
}

TEST_F(TerminalTest, SmallWindowAsksForRoomAndGoesOnWhenLargeEnough) {
  TmuxSession tmux(run_, {}, 30, 10);
  // The size needed first, the notice wrapped between words to the window's width.
  ASSERT_TRUE(tmux.waitForText(1, 1, "80 x 25 needed: please make"));
  ASSERT_TRUE(tmux.waitForText(2, 1, "the window larger (it is"));
  ASSERT_TRUE(tmux.waitForText(3, 1, "30 x 10)."));
  tmux.sendKey("f");  // not taken while the screen cannot be seen
  tmux.resize(100, 30);
  ASSERT_TRUE(AtMainMenu(tmux));
  const std::vector<std::string> rows = tmux.screen();
  EXPECT_EQ(Columns(rows[0], 1, 1), "╔");
  EXPECT_EQ(Columns(rows[kBarRow - 1], 1, 7), " «Quit»");
}

}  // namespace
}  // namespace mdx::test
