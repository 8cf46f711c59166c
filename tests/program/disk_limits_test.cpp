// Saving where the system limits what may be written: the program reports the failure and
// goes on, with the game in memory and the old file as they were.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "program/game_fixture.h"

namespace mdx::test {
namespace {

// A file-size limit on the programs this test starts, as "ulimit -f" sets one.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_{};
};

TEST(DiskLimits, SaveOverTheFileSizeLimitReportsAFullDisk) {
  ProgramRun run;
  run.writeDefaultSettings();
  GameFileText game;  // far larger than the limit; the dumps of the run stay below it
  game.moves = RuyLopezGame(4);
  for (int i = 0; i < 60; ++i) game.annotations.push_back(" 1  :" + std::string(200, 'n'));
  run.writeFile("BIG-----.GAM", game.bytes());
  ASSERT_GT(game.bytes().size(), 12000u);
  int status = 0;
  {
    FileSizeLimit limit(8192);
    status = run.run("FS<CR>", {"BIG-----.GAM"});
  }
  EXPECT_EQ(status, 3) << "the run ends at the pause, not killed\n" << run.stderrText();
  EXPECT_EQ(run.text(20, 1, 43), "Disk is full.  Replace disk and try again. ") << run.screenText();
  EXPECT_EQ(run.readFile("BIG-----.GAM"), game.bytes());
  for (const auto& e : std::filesystem::directory_iterator(run.dir()))
    EXPECT_NE(e.path().extension(), ".tmp") << e.path();
  {
    FileSizeLimit limit(8192);
    run.run("FS<CR><CR>", {"BIG-----.GAM"});
  }
  EXPECT_NE(run.row(20).find("Move # 1 \u00bb  ./BIG----- "), std::string::npos)
      << "back at the main menu with the game\n"
      << run.screenText();
}

}  // namespace
}  // namespace mdx::test
