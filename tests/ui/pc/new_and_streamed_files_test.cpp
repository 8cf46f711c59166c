// Creating a file only where none is, and replacing one with output written in pieces,
// on the machine's file system and on the one in memory.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/error_code.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {
namespace {

using test::ErrorCodeOf;
namespace fsys = std::filesystem;

// Runs each test on both file systems: the parameter is true for the real one, in a fresh
// temporary directory, and false for the one in memory, under /work.
class NewAndStreamedFiles : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      char name[] = "/tmp/mdx_newfileXXXXXX";
      dir_ = mkdtemp(name);
      fs_ = MakeRealFileSystem();
    } else {
      dir_ = "/work";
      fs_ = std::make_unique<MemoryFileSystem>();
    }
  }
  void TearDown() override {
    if (GetParam()) fsys::remove_all(dir_);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  // Counting the directory's entries shows whether a temporary file was left beside the target.
  size_t entries() { return fs_->list(dir_.string()).size(); }
  fsys::path dir_;
  std::unique_ptr<FileSystem> fs_;
};

TEST_P(NewAndStreamedFiles, CreateNeverReplaces) {
  EXPECT_TRUE(fs_->createFile(path("a.gam"), "first"));
  EXPECT_FALSE(fs_->createFile(path("a.gam"), "second"));
  EXPECT_EQ(fs_->readFile(path("a.gam")), "first");
  EXPECT_EQ(entries(), 1u) << "no temporary file is left";
  // A missing directory is an error with code 76, whereas a name already taken is only a false
  // result.
  EXPECT_EQ(ErrorCodeOf([&] { fs_->createFile(path("none/b.gam"), "x"); }), 76);
}

TEST_P(NewAndStreamedFiles, AReplacementShowsOnlyWhenCommitted) {
  fs_->replaceFile(path("out.pgn"), "old");
  {
    // Leaving this block destroys the pending replacement without a commit, which must discard all
    // that was written and keep the old text.
    auto pending = fs_->startReplace(path("out.pgn"));
    pending->write("new ");
    pending->write(std::string(200000, 'x'));
    EXPECT_EQ(fs_->readFile(path("out.pgn")), "old");
  }
  EXPECT_EQ(fs_->readFile(path("out.pgn")), "old") << "dropped without a commit";
  EXPECT_EQ(entries(), 1u);
  auto pending = fs_->startReplace(path("out.pgn"));
  pending->write("new ");
  pending->write("text");
  pending->commit();
  EXPECT_EQ(fs_->readFile(path("out.pgn")), "new text");
  EXPECT_EQ(entries(), 1u);
  // The lambda covers both calls, so the error may come from the start or from the commit.
  EXPECT_EQ(ErrorCodeOf([&] { fs_->startReplace(path("none/out.pgn"))->commit(); }), 76);
}

// Bool gives false first, so test names ending in /0 use memory and those in /1 the real file
// system.
INSTANTIATE_TEST_SUITE_P(RealAndMemory, NewAndStreamedFiles, ::testing::Bool());

TEST(NewAndStreamedRealFiles, ModesReadOnlyTargetsAndLinks) {
  char name[] = "/tmp/mdx_newfileXXXXXX";
  const fsys::path dir = mkdtemp(name);
  auto fs = MakeRealFileSystem();
  const std::string target = (dir / "target.pgn").string(), link = (dir / "link.pgn").string();
  fs->replaceFile(target, "old");
  ::chmod(target.c_str(), 0640);
  // The link's text is relative, so it resolves against the link's own directory and not the
  // working directory.
  fsys::create_symlink("target.pgn", link);
  auto pending = fs->startReplace(link);
  pending->write("through the link");
  pending->commit();
  // The new text must land in the file the link points to, with the link kept and the file's mode
  // still 0640.
  EXPECT_TRUE(fsys::is_symlink(link));
  EXPECT_EQ(fs->readFile(target), "through the link");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  ::chmod(target.c_str(), 0444);
  // The refusal comes from startReplace itself, before anything is written.
  EXPECT_EQ(ErrorCodeOf([&] { fs->startReplace(target); }), 75);
  EXPECT_EQ(fs->readFile(target), "through the link");
  // A dangling link's name counts as taken.
  fsys::create_symlink("nowhere.gam", dir / "dangling.gam");
  EXPECT_FALSE(fs->createFile((dir / "dangling.gam").string(), "x"));
  // Creating through the link would have made this file.
  EXPECT_FALSE(fsys::exists(dir / "nowhere.gam"));
  fsys::permissions(dir, fsys::perms::owner_all, fsys::perm_options::add);
  fsys::remove_all(dir);
}

// A device or a FIFO (here a FIFO, with this test reading it) is written to, never
// replaced by a file.
TEST(NewAndStreamedRealFiles, AFifoIsWrittenToNeverReplaced) {
  char name[] = "/tmp/mdx_newfileXXXXXX";
  const fsys::path dir = mkdtemp(name);
  const std::string fifo = (dir / "out.pgn").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reading end is opened first so that a writer finds a reader. Without O_NONBLOCK this open
  // would itself wait for a writer.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  auto fs = MakeRealFileSystem();
  auto pending = fs->startReplace(fifo);
  pending->write("through");
  pending->commit();
  char text[16] = {};
  // The 7 bytes of "through" fit the zeroed buffer with room to spare, so the text is terminated
  // for the string comparison below.
  EXPECT_EQ(::read(reader, text, sizeof text), 7);
  EXPECT_STREQ(text, "through");
  ::close(reader);
  EXPECT_TRUE(fsys::is_fifo(fifo));
  EXPECT_EQ(fs->list(dir.string()).size(), 0u) << "a FIFO is no entry of a listing";
  // By now neither end is held open by the test, so a plain blocking open for reading would hang
  // here instead of giving 75.
  EXPECT_EQ(ErrorCodeOf([&] { fs->readFile(fifo); }), 75) << "and is never read (nor waited on)";
  fsys::remove_all(dir);
}

}  // namespace
}  // namespace mdx
