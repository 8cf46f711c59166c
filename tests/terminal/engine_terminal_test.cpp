// The chess engine in the game editor in a real terminal: F4 with the real stockfish, its
// report growing deeper on the screen while it thinks, a key stopping it, and no engine
// left running once the program has quit.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "tmux_session.h"

namespace mdx::test {
namespace {

// The depth an "Engine: depth N ..." row shows; 0 for any other row.
int DepthShown(const std::string& row) {
  const std::string head = "Engine: depth ";
  if (row.compare(0, head.size(), head) != 0) return 0;
  return std::atoi(row.c_str() + head.size());
}

TEST(EngineTerminal, F4ThinksUntilAKeyAndTheEngineEndsWithTheProgram) {
  ProgramRun run;
  run.writeDefaultSettings();
  {
    TmuxSession tmux(run, {}, TmuxOptions{80, 25, {"MARDOVEX_ENGINE="}, false});
    tmux.sendKey("e");
    ASSERT_TRUE(tmux.waitForText(20, 1, "Edit Menu:"));
    tmux.sendKey("n");
    ASSERT_TRUE(tmux.waitForText(20, 1, "Tournament ="));
    for (int i = 0; i < 9; ++i) tmux.sendKey("Enter");
    ASSERT_TRUE(tmux.waitForText(20, 1, "Notation = "));

    const int withoutEngine = ProcessesIn(run.dir());  // the pane's shell and the program
    tmux.sendKey("F4");
    int first = 0;
    ASSERT_TRUE(tmux.waitFor("a first report", [&](const std::vector<std::string>& rows) {
      return rows.size() > 19 && (first = DepthShown(rows[19])) > 0;
    }));
    EXPECT_TRUE(tmux.waitFor("a deeper report", [&](const std::vector<std::string>& rows) {
      return rows.size() > 19 && DepthShown(rows[19]) > first;
    }));
    EXPECT_TRUE(tmux.waitForText(21, 1, "Line: "));
    EXPECT_TRUE(tmux.waitForText(22, 1, "Press any key to stop the engine"));
    EXPECT_EQ(ProcessesIn(run.dir()), withoutEngine + 1) << "the engine runs";

    tmux.sendLiteral("x");
    ASSERT_TRUE(tmux.waitForText(20, 1, "Notation = ")) << tmux.screenText();
    EXPECT_TRUE(tmux.waitForText(3, 48, "1) ?")) << "the entry is as it was";

    tmux.sendLiteral("q");
    tmux.sendKey("Enter");
    ASSERT_TRUE(tmux.waitForText(24, 2, "«Quit»"));
    EXPECT_EQ(ProcessesIn(run.dir()), withoutEngine + 1) << "the engine is kept for the next F4";
    tmux.sendKey("q");  // leaving the editor wrote "Stop": a change, dropped here
    ASSERT_TRUE(tmux.waitForText(20, 1, "The game in memory has changes not saved!"));
    tmux.sendKey("y");
    EXPECT_NE(tmux.endReport().find("status=0\n"), std::string::npos);
  }
  EXPECT_EQ(ProcessesIn(run.dir()), 0) << "no engine left behind";
}

}  // namespace
}  // namespace mdx::test
