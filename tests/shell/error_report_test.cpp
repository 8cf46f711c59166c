// The error messages, the report's colours per display mode and the recoveries.

#include "shell/error_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/display_failure.h"
#include "game/game_headings.h"
#include "shell/recovery.h"
#include "support/keyed_pc.h"

namespace mdx {
namespace {

using test::KeyedPc;

TEST(ErrorMessage, TableAndCodesWithoutAnEntry) {
  struct Case {
    int code, location;
    const char* message;
  } cases[] = {
      {5, 0, "Illegal function call! "},
      {53, 0, "File not found! "},
      {61, 0, "Disk is full.  Replace disk and try again. "},
      {62, 0, "Input past end of file. "},
      {72, 0, "Disk error: Disk-media error, try reformatting disk. "},
      {75, 0, "Bad path"},
      {76, 0, "Bad path"},
      {9, 0, "Error # 9  at line #  0 "},
      {13, 11, "Error # 13  at line #  11 "},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorMessage(c.code, c.location), c.message) << c.code;
}

TEST(ErrorReport, MessageAndPauseInTheModesColours) {
  struct Case {
    const char* mode;
    int fg, bg;
  } cases[] = {
      {"Monochrome", 23, 1},
      {"EGA text mode", 16, 2},
      {"", 16, 2},
      {"EGA", 6, 0},  // foreground only: the background stays as the message colours left it
  };
  for (const auto& c : cases) {
    KeyedPc t;
    t.pc.screen().color(4, 0);
    t.pc.channels().open(1, "scratch.txt", OpenMode::Output);
    t.type("x");
    ErrorReport(t.pc, c.mode, PcError(53));
    EXPECT_EQ(t.text(20, 1, 42), "File not found!  Press any key to continue") << c.mode;
    EXPECT_EQ(t.cell(20, 1).fg, c.fg) << c.mode;
    EXPECT_EQ(t.cell(20, 1).bg, c.bg) << c.mode;
    EXPECT_FALSE(t.pc.channels().isOpen(1));
    EXPECT_TRUE(t.pc.keyboard().empty()) << "the report waited for the key";
  }
}

TEST(Recovery, MainRecoveryClosesTheWorkChannels) {
  KeyedPc t;
  Session session;
  session.settings.displayMode = "Monochrome";
  for (int channel : {1, 5, 8, 9}) {
    t.pc.channels().open(channel, "file" + std::to_string(channel), OpenMode::Output);
  }
  t.pc.channels().open(2, "SCRN:", OpenMode::Output);
  t.type("x");
  MainRecovery(t.pc, session, PcError(61));
  for (int channel : {1, 5, 8, 9}) EXPECT_FALSE(t.pc.channels().isOpen(channel)) << channel;
  EXPECT_TRUE(t.pc.channels().isOpen(2));
  EXPECT_EQ(t.text(20, 1, 17), "Disk is full.  Re");
}

// The statistics area puts the game's headings back, after an error too (which it passes
// on, a display failure as it is), and keeps them when the step read a whole game.
TEST(Recovery, StatisticsAreaPutsTheHeadingsBack) {
  Session session;
  session.game.headings[1] = "Mine";
  session.game.ownerName = "Me";
  const auto step = [&](auto then) {
    return [&session, then] {
      session.game.headings[1] = "Other";
      session.game.ownerName = "Them";
      return then();
    };
  };
  EXPECT_THROW(InStatisticsArea(session, step([]() -> bool { RaiseError(62); })), PcError);
  EXPECT_EQ(session.game.headings[1], "Mine");
  EXPECT_THROW(InStatisticsArea(session, step([]() -> bool { throw DisplayFailure(PcError(5)); })),
               DisplayFailure);
  EXPECT_EQ(session.game.ownerName, "Me");
  InStatisticsArea(session, step([] { return false; }));
  EXPECT_EQ(session.game.headings[1], "Mine");
  InStatisticsArea(session, step([] { return true; }));
  EXPECT_EQ(session.game.headings[1], "Other");
  EXPECT_EQ(session.game.ownerName, "Them");
}

// A game file that failed is named on the row below the message.
TEST(Recovery, MainRecoveryNamesTheFailingGameFile) {
  KeyedPc t;
  Session session;
  session.settings.displayMode = "Monochrome";
  t.type("x");
  MainRecovery(t.pc, session, GameFileError(PcError(62), "./games/SHORT.GAM"));
  EXPECT_EQ(t.text(20, 1, 50), "Input past end of file.  Press any key to continue");
  EXPECT_EQ(t.text(21, 1, 18), "./games/SHORT.GAM ");
  EXPECT_EQ(t.cell(21, 1).fg, 7) << "the path in the message colours, not blinking";
}

// Remembers the message row as each delay began, as a user would have seen it.
class DelayWatcher : public test::KeyedBackend {
 public:
  void present(const Pc& pc) override { shown_ = pc.screen().text(20, 1, 80); }
  void delaySeconds(int seconds) override { delays.push_back({shown_, seconds}); }
  std::vector<std::pair<std::string, int>> delays;

 private:
  std::string shown_;
};

TEST(Recovery, DisplayFallbackShowsItsNoticeThenRewritesTheSettingsAndRestarts) {
  DelayWatcher watcher;
  auto* fs = new MemoryFileSystem;
  Pc pc(watcher, std::unique_ptr<FileSystem>(fs), KeyedPc::Options());
  Session session;
  session.settings = {"games/", "Ann", "EGA", "None", {1, 2, 3, 4, 5, 6, 7}};
  pc.keyboard().push({'x', 45});
  EXPECT_THROW(DisplayFallback(pc, session, PcError(5)), RestartProgram);
  // The notice is on the screen for a pause of its own after the report's key.
  const std::string row =
      "Illegal function call!  Press any key to continueResetting mode to Monochrome.";
  ASSERT_EQ(watcher.delays.size(), 1u);
  EXPECT_EQ(watcher.delays[0].first, row + "  ");
  EXPECT_EQ(watcher.delays[0].second, 2);
  EXPECT_EQ(fs->readFile("/work/mardovex.dat"),
            "games/\r\nAnn\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 "
            "\r\n 0 \r\n 0 \r\n");
}

}  // namespace
}  // namespace mdx
