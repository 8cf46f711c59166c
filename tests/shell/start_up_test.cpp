// Start-up on file systems the program cannot reach a case with: a working directory that
// cannot be listed, and the calls the settings look-up makes.

#include <gtest/gtest.h>

#include "shell/program.h"
#include "shell/settings_file.h"
#include "support/keyed_pc.h"

namespace mdx {
namespace {

using test::KeyedBackend;
using test::KeyedPc;

// The working directory cannot be listed (as without read permission): a name that is
// there is found as it is written; any other look-up fails.
class UnlistableWorkingDirectory : public MemoryFileSystem {
 public:
  std::vector<DirEntry> list(const std::string& dir) override {
    ++lists;
    if (dir == "." || dir == "/work") RaiseError(75);
    return MemoryFileSystem::list(dir);
  }
  int lists = 0;
};

struct StartUpRig {
  explicit StartUpRig()
      : fs(new UnlistableWorkingDirectory),
        pc(backend, std::unique_ptr<FileSystem>(fs), KeyedPc::Options()) {}
  KeyedBackend backend;
  UnlistableWorkingDirectory* fs;
  Pc pc;
};

// The failure is a settings fault: reported, and start-up completes with the defaults and
// the whole main screen.
TEST(StartUp, WorkingDirectoryThatCannotBeListed) {
  StartUpRig t;
  t.pc.keyboard().push({'x', 0x2D});  // past the report
  Program program;
  EXPECT_THROW(RunProgram(t.pc, program, ""), InputExhausted);
  EXPECT_EQ(t.pc.screen().text(20, 1, 40),
            std::string("MARDOVEX Version 6.00  \xAE Move # 0 \xAF  ./*"));
  EXPECT_EQ(t.pc.screen().text(18, 1, 6), "  a   ") << "the board frame";
  EXPECT_EQ(t.pc.screen().text(24, 2, 6), "\xAEQuit\xAF");
  const Settings defaults = DefaultSettings();
  EXPECT_EQ(program.settings.gameDirectory, defaults.gameDirectory);
  EXPECT_EQ(program.settings.displayMode, defaults.displayMode);
  EXPECT_EQ(program.settings.translation, defaults.translation);
  EXPECT_EQ(program.settings.palette, defaults.palette);
}

TEST(StartUp, ReportsTheFailureFirst) {
  StartUpRig t;
  Program program;
  EXPECT_THROW(RunProgram(t.pc, program, ""), InputExhausted);
  EXPECT_EQ(t.pc.screen().text(20, 1, 34), "Bad path Press any key to continue");
}

// The settings file as the program writes it is found without a listing, so start-up
// costs the same in a directory of any size.
TEST(StartUp, FindsTheSettingsFileWithoutListingTheDirectory) {
  StartUpRig t;
  t.fs->replaceFile(
      "/work/mardovex.dat",
      "./\r\nAnn\r\nMonochrome\r\nNone\r\n 0 \r\n 4 \r\n 1 \r\n 63 \r\n 0 \r\n 3 \r\n 6 \r\n");
  Program program;
  EXPECT_THROW(RunProgram(t.pc, program, ""), InputExhausted);
  EXPECT_EQ(program.settings.ownerName, "Ann");
  EXPECT_EQ(t.fs->lists, 0);
}

}  // namespace
}  // namespace mdx
