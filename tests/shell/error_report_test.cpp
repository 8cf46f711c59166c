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
#include "support/display_mode_print.h"
#include "support/keyed_pc.h"

namespace mdx {
namespace {

using test::KeyedPc;

// By number, as the user sees them: the whole table, and codes without an entry.
TEST(ErrorMessage, TableAndCodesWithoutAnEntry) {
  struct Case {
    int code, location;
    const char* message;
  } cases[] = {
      {5, 0, "Illegal function call! "},
      {7, 0, "Out of memory! "},
      {24, 0, "Device Timeout! "},
      {25, 0, "Device Fault! "},
      {27, 0, "Out of Paper! "},
      {52, 0, "Bad file name! "},
      {53, 0, "File not found! "},
      {58, 0, "File already exist! "},
      {61, 0, "Disk is full.  Replace disk and try again. "},
      {62, 0, "Input past end of file. "},
      {64, 0, "Bad File name. "},
      {67, 0, "DOS directory overflow.  Too many files. "},
      {68, 0, "The device is unavailable!  Check its status. "},
      {71, 0, "Disk error:  Disk not ready! "},
      {72, 0, "Disk error: Disk-media error, try reformatting disk. "},
      {75, 0, "Bad path"},
      {76, 0, "Bad path"},
      {9, 0, "Error # 9  at line #  0 "},
      {13, 11, "Error # 13  at line #  11 "},
      {6, 10, "Error # 6  at line #  10 "},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorMessage(c.code, c.location), c.message) << c.code;
}

TEST(ErrorReport, MessageAndPauseInTheModesColours) {
  struct Case {
    DisplayMode mode;
    int fg, bg;
  } cases[] = {
      {DisplayMode::Monochrome, 23, 1},
      {DisplayMode::EgaText, 16, 2},
      {DisplayMode::Unset, 16, 2},
      // Foreground only: the background stays as the message colours left it.
      {DisplayMode::Ega, 6, 0},
  };
  for (const auto& c : cases) {
    KeyedPc t;
    t.pc.screen().color(4, 0);
    t.pc.channels().open(1, "scratch.txt", OpenMode::Output);
    t.type("x");
    ErrorReport(Ui{.pc = t.pc, .displayMode = c.mode}, PcError(kErrorFileNotFound));
    EXPECT_EQ(t.text(20, 1, 42), "File not found!  Press any key to continue") << c.mode;
    EXPECT_EQ(t.cell(20, 1).fg, c.fg) << c.mode;
    EXPECT_EQ(t.cell(20, 1).bg, c.bg) << c.mode;
    EXPECT_FALSE(t.pc.channels().isOpen(1));
    EXPECT_TRUE(t.pc.keyboard().empty()) << "the report waited for the key";
  }
}

TEST(Recovery, MainRecoveryClosesTheWorkChannels) {
  KeyedPc t;
  Settings settings;
  settings.displayMode = DisplayMode::Monochrome;
  for (int channel : {1, 5, 8, 9}) {
    t.pc.channels().open(channel, "file" + std::to_string(channel), OpenMode::Output);
  }
  t.pc.channels().open(2, "SCRN:", OpenMode::Output);
  t.type("x");
  MainRecovery(t.pc, settings, PcError(kErrorDiskFull));
  for (int channel : {1, 5, 8, 9}) EXPECT_FALSE(t.pc.channels().isOpen(channel)) << channel;
  EXPECT_TRUE(t.pc.channels().isOpen(2));
  EXPECT_EQ(t.text(20, 1, 17), "Disk is full.  Re");
}

// The statistics area puts the game's headings back, after an error too (which it passes
// on, a display failure as it is), and keeps them when the step read a whole game.
TEST(Recovery, StatisticsAreaPutsTheHeadingsBack) {
  GameRecord game;
  game.headings[1] = "Mine";
  game.ownerName = "Me";
  const auto step = [&](auto then) {
    return [&game, then] {
      game.headings[1] = "Other";
      game.ownerName = "Them";
      return then();
    };
  };
  EXPECT_THROW(InStatisticsArea(game, step([]() -> bool { RaiseError(kErrorInputPastEnd); })),
               PcError);
  EXPECT_EQ(game.headings[1], "Mine");
  EXPECT_THROW(InStatisticsArea(game, step([]() -> bool {
                                  throw DisplayFailure(PcError(kErrorIllegalFunctionCall));
                                })),
               DisplayFailure);
  EXPECT_EQ(game.ownerName, "Me");
  InStatisticsArea(game, step([] { return false; }));
  EXPECT_EQ(game.headings[1], "Mine");
  InStatisticsArea(game, step([] { return true; }));
  EXPECT_EQ(game.headings[1], "Other");
  EXPECT_EQ(game.ownerName, "Them");
}

// A game file that failed is named on the row below the message.
TEST(Recovery, MainRecoveryNamesTheFailingGameFile) {
  KeyedPc t;
  Settings settings;
  settings.displayMode = DisplayMode::Monochrome;
  t.type("x");
  MainRecovery(t.pc, settings, GameFileError(PcError(kErrorInputPastEnd), "./games/SHORT.GAM"));
  EXPECT_EQ(t.text(20, 1, 50), "Input past end of file.  Press any key to continue");
  EXPECT_EQ(t.text(21, 1, 18), "./games/SHORT.GAM ");
  EXPECT_EQ(t.cell(21, 1).fg, 7) << "the path in the message colours, not blinking";
}

// Remembers the first two message rows as each delay began, as a user would have seen them.
class DelayWatcher : public test::KeyedBackend {
 public:
  void present(const Pc& pc) override {
    shown_ = pc.screen().text(20, 1, 80) + "|" + pc.screen().text(21, 1, 80);
  }
  void delaySeconds(int seconds) override { delays.push_back({shown_, seconds}); }
  std::vector<std::pair<std::string, int>> delays;

 private:
  std::string shown_;
};

TEST(Recovery, DisplayFallbackShowsItsNoticeThenRewritesTheSettingsAndRestarts) {
  DelayWatcher watcher;
  auto* fs = new MemoryFileSystem;
  Pc pc(watcher, std::unique_ptr<FileSystem>(fs), KeyedPc::Options());
  const Settings settings = {"games/", "Ann", DisplayMode::Ega, "None", {1, 2, 3, 4, 5, 6, 7}};
  pc.keyboard().push({'x', 45});
  EXPECT_THROW(DisplayFallback(pc, settings, PcError(kErrorIllegalFunctionCall)), RestartProgram);
  // The notice is on the screen for a pause of its own after the report's key, on a row of
  // its own below the report.
  const std::string report = "Illegal function call!  Press any key to continue";
  const std::string notice = "Resetting mode to Monochrome.";
  ASSERT_EQ(watcher.delays.size(), 1u);
  EXPECT_EQ(watcher.delays[0].first, report + std::string(80 - report.size(), ' ') + "|" + notice +
                                         std::string(80 - notice.size(), ' '));
  EXPECT_EQ(watcher.delays[0].second, 2);
  EXPECT_EQ(fs->readFile("/work/mardovex.dat"),
            "games/\r\nAnn\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 "
            "\r\n 0 \r\n 0 \r\n");
}

}  // namespace
}  // namespace mdx
