#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"
#include "support/error_code.h"

namespace mdx {
namespace {

using test::ErrorCodeOf;

namespace fsys = std::filesystem;

class RealFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/mdx_realfsXXXXXX";
    dir = mkdtemp(name);
  }
  void TearDown() override {
    fsys::permissions(dir, fsys::perms::owner_all, fsys::perm_options::add);
    fsys::remove_all(dir);
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  fsys::path dir;
  std::unique_ptr<FileSystem> fs = MakeRealFileSystem();
};

TEST_F(RealFileSystemTest, ReplaceKeepsModeAndLeavesNoTemporaryFile) {
  fs->replaceFile(path("g.gam"), "old");
  ::chmod(path("g.gam").c_str(), 0640);
  fs->replaceFile(path("g.gam"), "new\r\n");
  EXPECT_EQ(fs->readFile(path("g.gam")), "new\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(path("g.gam").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  const auto entries = fs->list(dir.string());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "g.gam");
}

TEST_F(RealFileSystemTest, ReadOnlyTargetIsRefusedAndKept) {
  fs->replaceFile(path("ro.gam"), "old");
  ::chmod(path("ro.gam").c_str(), 0444);
  EXPECT_EQ(ErrorCodeOf([&] { fs->replaceFile(path("ro.gam"), "new"); }), 75);
  EXPECT_EQ(fs->readFile(path("ro.gam")), "old");
  EXPECT_TRUE(fs->list(dir.string())[0].readOnly);
}

TEST_F(RealFileSystemTest, UnwritableDirectoryLeavesNoTemporaryFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into any directory";
  fsys::create_directory(dir / "locked");
  ::chmod(path("locked").c_str(), 0555);
  EXPECT_EQ(ErrorCodeOf([&] { fs->replaceFile(path("locked/x.gam"), "new"); }), 75);
  EXPECT_FALSE(fs->exists(path("locked/.x.gam.tmp")));
}

TEST_F(RealFileSystemTest, ErrnoMapping) {
  EXPECT_EQ(ErrorCodeOf([&] { fs->readFile(path("none.gam")); }), 53);
  EXPECT_EQ(ErrorCodeOf([&] { fs->readFile(path("nodir/none.gam")); }), 76);
  EXPECT_EQ(ErrorCodeOf([&] { fs->replaceFile(path("nodir/x.gam"), ""); }), 76);
  EXPECT_EQ(ErrorCodeOf([&] { fs->removeFile(path("none.gam")); }), 53);
  EXPECT_EQ(ErrorCodeOf([&] { fs->readFile(path(std::string(300, 'n'))); }), 64);
  fs->appendFile(path("a.txt"), "1");
  fs->appendFile(path("a.txt"), "2");
  EXPECT_EQ(fs->readFile(path("a.txt")), "12");
}

TEST_F(RealFileSystemTest, DosFindsCaseBlindOnDisk) {
  fs->replaceFile(path("KASP----.GAM"), "x");
  Dos dos(*fs);
  const auto found = dos.find(dir.string() + "/kasp????.gam");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "KASP----.GAM");
  EXPECT_EQ(dos.resolve(dir.string() + "\\kasp----.gam"), path("KASP----.GAM"));
}

}  // namespace
}  // namespace mdx
