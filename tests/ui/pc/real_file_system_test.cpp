#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "support/error_code.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {
namespace {

using test::ErrorCodeOf;

namespace fsys = std::filesystem;

void WriteBytes(const fsys::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const fsys::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The hidden entries of a directory: where a temporary file would be left.
std::vector<std::string> Hidden(const fsys::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fsys::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name[0] == '.') names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const fsys::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Ends the test process with SIGALRM unless it is gone by then.
struct Alarm {
  explicit Alarm(unsigned seconds) { ::alarm(seconds); }
  ~Alarm() { ::alarm(0); }
};

// Runs the action in a child process whose files may not grow past limit bytes, as under
// "ulimit -f", with SIGXFSZ ignored as the program ignores it; the child's exit status.
int UnderFileSizeLimit(rlim_t limit, const std::function<int()>& action) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit l{};
    ::getrlimit(RLIMIT_FSIZE, &l);
    l.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &l);
    ::_exit(action());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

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

// Bulk writes replace each file whole, as ever, and nest; a directory that is gone when
// they end (its files with it) is reported, not passed over.
TEST_F(RealFileSystemTest, BulkWritesReplaceWholeAndReportAFailedSync) {
  {
    BulkWrites outer(*fs);
    {
      BulkWrites inner(*fs);
      fs->replaceFile(path("a.gam"), "old");
      fs->replaceFile(path("a.gam"), "new");
      auto streamed = fs->startReplace(path("b.gam"));
      streamed->write("streamed");
      streamed->commit();
      inner.finish();
    }
    EXPECT_TRUE(fs->createFile(path("c.gam"), "created"));
    outer.finish();
  }
  EXPECT_EQ(fs->readFile(path("a.gam")), "new");
  EXPECT_EQ(fs->readFile(path("b.gam")), "streamed");
  EXPECT_EQ(fs->readFile(path("c.gam")), "created");
  EXPECT_TRUE(Hidden(dir).empty());

  const fsys::path sub = fsys::path(dir) / "sub";
  fsys::create_directory(sub);
  BulkWrites bulk(*fs);
  fs->replaceFile((sub / "d.gam").string(), "d");
  fsys::remove_all(sub);
  EXPECT_EQ(ErrorCodeOf([&] { bulk.finish(); }), kErrorFileNotFound);
}

TEST_F(RealFileSystemTest, ReadOnlyTargetIsRefusedAndKept) {
  fs->replaceFile(path("ro.gam"), "old");
  ::chmod(path("ro.gam").c_str(), 0444);
  EXPECT_EQ(ErrorCodeOf([&] { fs->replaceFile(path("ro.gam"), "new"); }), kErrorNoAccess);
  EXPECT_EQ(fs->readFile(path("ro.gam")), "old");
  EXPECT_TRUE(fs->isReadOnly(path("ro.gam")));
  EXPECT_FALSE(fs->isReadOnly(path("none.gam")));
}

TEST_F(RealFileSystemTest, UnwritableDirectoryLeavesNoTemporaryFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into any directory";
  fsys::create_directory(dir / "locked");
  ::chmod(path("locked").c_str(), 0555);
  EXPECT_EQ(ErrorCodeOf([&] { fs->replaceFile(path("locked/x.gam"), "new"); }), kErrorNoAccess);
  EXPECT_TRUE(fsys::is_empty(dir / "locked"));
}

TEST_F(RealFileSystemTest, ErrnoMapping) {
  EXPECT_EQ(ErrorCodeOf([&] { fs->readFile(path("none.gam")); }), kErrorFileNotFound);
  EXPECT_EQ(ErrorCodeOf([&] { fs->readFile(path("nodir/none.gam")); }), kErrorPathNotFound);
  EXPECT_EQ(ErrorCodeOf([&] { fs->replaceFile(path("nodir/x.gam"), ""); }), kErrorPathNotFound);
  EXPECT_EQ(ErrorCodeOf([&] { fs->removeFile(path("none.gam")); }), kErrorFileNotFound);
  EXPECT_EQ(ErrorCodeOf([&] { fs->readFile(path(std::string(300, 'n'))); }),
            kErrorMalformedFileName);
  fs->appendFile(path("a.txt"), "1");
  fs->appendFile(path("a.txt"), "2");
  EXPECT_EQ(fs->readFile(path("a.txt")), "12");
}

// A link planted where a temporary file might go is never written through, moved or
// chmodded: the victim it points to stays as it was.
TEST_F(RealFileSystemTest, PlantedLinksNeverReceiveASave) {
  fsys::create_directory(dir / "elsewhere");
  const fsys::path victim = dir / "elsewhere" / "victim";
  WriteBytes(victim, "victim");
  ::chmod(victim.c_str(), 0600);
  for (const char* name : {".g.gam.tmp", ".mardovex.dat.tmp", ".g.gam.XXXXXX"})
    fsys::create_symlink(victim, dir / name);
  fs->replaceFile(path("g.gam"), "old");
  fs->replaceFile(path("g.gam"), "game");
  fs->replaceFile(path("mardovex.dat"), "settings");
  EXPECT_EQ(ReadBytes(victim), "victim");
  EXPECT_EQ(ModeOf(victim), 0600u);
  EXPECT_EQ(fs->readFile(path("g.gam")), "game");
  EXPECT_FALSE(fsys::is_symlink(dir / "g.gam"));
  EXPECT_EQ(fs->readFile(path("mardovex.dat")), "settings");
  EXPECT_EQ(Hidden(dir),
            (std::vector<std::string>{".g.gam.XXXXXX", ".g.gam.tmp", ".mardovex.dat.tmp"}))
      << "the planted links stay, and no temporary file is left";
}

// Copies of the program saving one name at once: every save reports success, and the file
// is then exactly one writer's text, never a mixture.
TEST_F(RealFileSystemTest, ConcurrentSavesOfOneNameEachReportTheTruth) {
  constexpr int kWriters = 8, kRounds = 10;
  const auto text = [](int writer, int round) {
    return std::to_string(round) + std::string(20000, static_cast<char>('a' + writer));
  };
  std::atomic<int> failures{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      auto own = MakeRealFileSystem();  // as a separate copy of the program would
      for (int r = 0; r < kRounds; ++r) {
        if (ErrorCodeOf([&] { own->replaceFile(path("SAME----.GAM"), text(w, r)); }) != 0)
          ++failures;
      }
    });
  }
  for (auto& t : writers) t.join();
  EXPECT_EQ(failures, 0);
  const std::string final = fs->readFile(path("SAME----.GAM"));
  bool oneWriters = false;
  for (int w = 0; w < kWriters; ++w)
    for (int r = 0; r < kRounds; ++r) oneWriters = oneWriters || final == text(w, r);
  EXPECT_TRUE(oneWriters) << final.substr(0, 40);
  EXPECT_TRUE(Hidden(dir).empty());
}

// A saved name that is a symbolic link: the file at the end of the link is replaced (in
// its own directory, keeping its mode) and the link stays a link. Only a link of the user's
// own (or root's) that leads to a file is written through: a dangling link or another
// user's is refused, by replace, streamed replace and append alike, naming the link, and
// nothing is created where it points.
TEST_F(RealFileSystemTest, ReplacingThroughALinkKeepsTheLink) {
  fsys::create_directory(dir / "shared");
  for (const char* name : {"abs.gam", "rel.gam", "chain.gam", "ro.gam", "other.gam"}) {
    WriteBytes(dir / "shared" / name, "old");
    ::chmod((dir / "shared" / name).c_str(), 0640);
  }
  ::chmod((dir / "shared" / "ro.gam").c_str(), 0444);
  fsys::create_symlink(dir / "shared" / "abs.gam", dir / "abs.gam");
  fsys::create_symlink("shared/rel.gam", dir / "rel.gam");
  fsys::create_symlink("shared/chain.gam", dir / "hop.gam");
  fsys::create_symlink("hop.gam", dir / "chain.gam");
  fsys::create_symlink("shared/new.gam", dir / "new.gam");  // nothing there
  fsys::create_symlink("new.gam", dir / "tonew.gam");       // a chain ending nowhere
  fsys::create_symlink("shared/ro.gam", dir / "ro.gam");
  fsys::create_symlink("loop2.gam", dir / "loop1.gam");
  fsys::create_symlink("loop1.gam", dir / "loop2.gam");
  fsys::create_symlink("shared/other.gam", dir / "other.gam");
  // Another user's link, where the test may give one away (it runs as root in CI).
  const bool foreign = ::lchown(path("other.gam").c_str(), 65534, 65534) == 0;
  struct Case {
    const char* link;
    const char* file;  // in shared/
    int error;
    mode_t mode;  // of the file afterwards
  } cases[] = {{"abs.gam", "abs.gam", 0, 0640},
               {"rel.gam", "rel.gam", 0, 0640},
               {"chain.gam", "chain.gam", 0, 0640},
               {"new.gam", "new.gam", kErrorNoAccess, 0},
               {"tonew.gam", "new.gam", kErrorNoAccess, 0},
               {"ro.gam", "ro.gam", kErrorNoAccess, 0444},
               {"loop1.gam", nullptr, kErrorNoAccess, 0},
               {"other.gam", "other.gam", foreign ? kErrorNoAccess : 0, 0640}};
  for (const Case& c : cases) {
    const fsys::path link = dir / c.link;
    const fsys::path before = fsys::read_symlink(link);
    const std::vector<std::function<void()>> writes = {
        [&] { fs->replaceFile(link.string(), "new"); },
        [&] {
          auto out = fs->startReplace(link.string());
          out->write("new");
          out->commit();
        },
        [&] { fs->appendFile(link.string(), "new"); }};
    for (size_t w = 0; w < writes.size(); ++w) {
      if (c.file != nullptr) {
        if (fsys::exists(dir / "shared" / c.file)) {
          ::chmod((dir / "shared" / c.file).c_str(), 0600);
          WriteBytes(dir / "shared" / c.file, w == 2 && c.error == 0 ? "" : "old");
          ::chmod((dir / "shared" / c.file).c_str(), c.mode);
        }
      }
      EXPECT_EQ(ErrorCodeOf(writes[w]), c.error) << c.link << " write " << w;
      EXPECT_TRUE(fsys::is_symlink(link)) << c.link;
      EXPECT_EQ(fsys::read_symlink(link), before) << c.link;
      if (c.file == nullptr) continue;
      const fsys::path file = dir / "shared" / c.file;
      if (c.mode == 0) {
        EXPECT_FALSE(fsys::exists(file)) << c.link << " write " << w;
        continue;
      }
      EXPECT_EQ(ReadBytes(file), c.error == 0 ? "new" : "old") << c.link << " write " << w;
      EXPECT_EQ(ModeOf(file), c.mode) << c.link;
    }
  }
  // The refusal names the link and says why.
  try {
    fs->replaceFile(path("new.gam"), "x");
    ADD_FAILURE() << "a dangling link was written through";
  } catch (const FileError& refused) {
    EXPECT_EQ(refused.path(), path("new.gam"));
    EXPECT_EQ(refused.note(), "a link to shared/new.gam, which does not exist");
  }
  EXPECT_EQ(fs->writeTarget(path("chain.gam")), (dir / "shared" / "chain.gam").string());
  EXPECT_EQ(fs->linkText(path("new.gam")), "shared/new.gam");
  EXPECT_EQ(fs->linkText(dir.string() + "/shared/abs.gam"), std::nullopt);
  EXPECT_TRUE(Hidden(dir).empty());
  EXPECT_TRUE(Hidden(dir / "shared").empty());
}

// FIFOs, devices and dangling links are not files: not listed, not found, and reading,
// replacing or appending to one is refused at once, never waiting on it.
TEST_F(RealFileSystemTest, OnlyRegularFilesAndDirectoriesAreSeen) {
  const Alarm alarm(20);  // a read that waits on the FIFO fails the test instead of hanging it
  WriteBytes(dir / "g.gam", "game");
  ASSERT_EQ(::mkfifo(path("pipe.gam").c_str(), 0644), 0);
  fsys::create_symlink("/dev/zero", dir / "zero.gam");
  fsys::create_symlink("/dev/null", dir / "null.gam");
  fsys::create_symlink("nowhere.gam", dir / "gone.gam");
  fsys::create_symlink("g.gam", dir / "ln.gam");
  fsys::create_directory(dir / "sub");
  fsys::create_symlink("sub", dir / "subl");
  std::vector<std::string> listed;
  for (const DirEntry& e : fs->list(dir.string()))
    listed.push_back(e.name + (e.directory ? "/" : ""));
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"g.gam", "ln.gam", "sub/", "subl/"}));
  EXPECT_TRUE(fs->exists(path("ln.gam")));
  EXPECT_EQ(fs->readFile(path("ln.gam")), "game");
  for (const char* name : {"pipe.gam", "zero.gam", "null.gam"}) {
    EXPECT_FALSE(fs->exists(path(name))) << name;
    EXPECT_TRUE(fs->isReadOnly(path(name))) << name;
    EXPECT_EQ(ErrorCodeOf([&] { fs->readFile(path(name)); }), kErrorNoAccess) << name;
    EXPECT_EQ(ErrorCodeOf([&] { fs->readHead(path(name), 9); }), kErrorNoAccess) << name;
    EXPECT_EQ(ErrorCodeOf([&] { fs->appendFile(path(name), "x"); }), kErrorNoAccess) << name;
    EXPECT_EQ(ErrorCodeOf([&] { fs->replaceFile(path(name), "x"); }), kErrorNoAccess) << name;
  }
  EXPECT_TRUE(fsys::is_fifo(dir / "pipe.gam"));
  EXPECT_TRUE(fsys::is_symlink(dir / "zero.gam"));
  EXPECT_TRUE(fsys::is_character_file("/dev/null"));
  EXPECT_TRUE(Hidden(dir).empty());
}

// A file larger than any the program reads is refused without being read, on disk and in
// memory alike; one at the limit is read.
TEST_F(RealFileSystemTest, FilesPastTheSizeLimitAreRefused) {
  MemoryFileSystem memory;
  memory.replaceFile("/work/big.gam", std::string(kMaxFileSize + 1, 'x'));
  memory.replaceFile("/work/max.gam", std::string(kMaxFileSize, 'x'));
  fsys::resize_file((WriteBytes(dir / "big.gam", ""), dir / "big.gam"), kMaxFileSize + 1);
  fsys::resize_file((WriteBytes(dir / "max.gam", ""), dir / "max.gam"), kMaxFileSize);
  for (FileSystem* f : {fs.get(), static_cast<FileSystem*>(&memory)}) {
    const std::string base = f == fs.get() ? dir.string() : "/work";
    EXPECT_EQ(ErrorCodeOf([&] { f->readFile(base + "/big.gam"); }), kErrorOutOfMemory);
    EXPECT_EQ(f->readFile(base + "/max.gam").size(), kMaxFileSize);
    EXPECT_EQ(ErrorCodeOf([&] { f->readHead(base + "/big.gam", 9); }), kErrorOutOfMemory);
    EXPECT_EQ(f->readHead(base + "/max.gam", 9).size(), kMaxFileSize);
  }
}

// A write past the process's file-size limit is a full disk, and the old file stays
// whole with no temporary file left beside it.
TEST_F(RealFileSystemTest, FileSizeLimitIsADiskFull) {
  WriteBytes(dir / "g.gam", "old");
  const std::string big(10000, 'x');
  EXPECT_EQ(UnderFileSizeLimit(
                4096, [&] { return ErrorCodeOf([&] { fs->replaceFile(path("g.gam"), big); }); }),
            kErrorDiskFull);
  EXPECT_EQ(UnderFileSizeLimit(
                4096, [&] { return ErrorCodeOf([&] { fs->appendFile(path("a.txt"), big); }); }),
            kErrorDiskFull);
  EXPECT_EQ(ReadBytes(dir / "g.gam"), "old");
  EXPECT_TRUE(Hidden(dir).empty());
}

// The start of a file up to its n-th line feed, on disk and in memory alike: a CR alone
// ends no line, a long first line is read across blocks, a short file is read whole.
TEST_F(RealFileSystemTest, HeadReadsUpToTheNthLineFeed) {
  const std::string longLine(5000, 'x');
  struct Case {
    std::string bytes;
    int feeds;
    std::string head;
  } cases[] = {
      {"a\r\nb\nc\r\nd\r\n", 2, "a\r\nb\n"},
      {"a\rb\nc\n", 1, "a\rb\n"},
      {"a\nb", 9, "a\nb"},
      {"", 9, ""},
      {longLine + "\n" + longLine + "\nrest\n", 2, longLine + "\n" + longLine + "\n"},
  };
  MemoryFileSystem memory;
  for (const Case& c : cases) {
    WriteBytes(dir / "h.gam", c.bytes);
    memory.replaceFile("/work/h.gam", c.bytes);
    EXPECT_EQ(fs->readHead(path("h.gam"), c.feeds), c.head) << c.bytes.substr(0, 20);
    EXPECT_EQ(memory.readHead("/work/h.gam", c.feeds), c.head) << c.bytes.substr(0, 20);
  }
  EXPECT_EQ(ErrorCodeOf([&] { fs->readHead(path("none.gam"), 9); }), 53);
  EXPECT_EQ(ErrorCodeOf([&] { fs->readHead(path("nodir/none.gam"), 9); }), 76);
  EXPECT_EQ(ErrorCodeOf([&] { fs->readHead(dir.string(), 9); }), 75);
}

// The exact entry of a name: neither a pattern nor a case twin stands in for it, a link is
// removed without its target, and the attributes say what may not be deleted.
TEST_F(RealFileSystemTest, ExactEntriesAreFoundAndRemovedAsThemselves) {
  for (const char* name : {"AB.GAM", "AB?.GAM", "case.gam", "CASE.GAM", "target.gam"})
    WriteBytes(dir / name, name);
  fsys::create_symlink("target.gam", dir / "link.gam");
  fsys::create_directory(dir / "sub.gam");
  WriteBytes(dir / ".hidden.gam", "h");
  WriteBytes(dir / "ro.gam", "r");
  fsys::permissions(dir / "ro.gam", fsys::perms::owner_read);
  Dos dos(*fs);
  const std::string d = dir.string() + "/";
  EXPECT_FALSE(dos.exactEntry(d + "ab.gam")) << "another letter case is another entry";
  EXPECT_FALSE(dos.exactEntry(d + "A?.GAM")) << "no pattern";
  struct Case {
    const char* name;
    int attributes;
  } cases[] = {
      {"AB?.GAM", kAttrArchive},
      {"CASE.GAM", kAttrArchive},
      {"link.gam", kAttrArchive},
      {"sub.gam", kAttrDirectory},
      {".hidden.gam", kAttrArchive | kAttrHidden},
      {"ro.gam", kAttrArchive | kAttrReadOnly},
  };
  for (const Case& c : cases) {
    const auto entry = dos.exactEntry(d + c.name);
    ASSERT_TRUE(entry) << c.name;
    EXPECT_EQ(entry->name, c.name);
    EXPECT_EQ(entry->attributes, c.attributes) << c.name;
  }
  for (const char* name : {"AB?.GAM", "CASE.GAM", "link.gam"})
    dos.removeEntry(*dos.exactEntry(d + name));
  std::vector<std::string> left;
  for (const auto& e : fsys::directory_iterator(dir)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".hidden.gam", "AB.GAM", "case.gam", "ro.gam",
                                            "sub.gam", "target.gam"}));
  EXPECT_EQ(ReadBytes(dir / "target.gam"), "target.gam");
}

TEST_F(RealFileSystemTest, DosFindsCaseBlindOnDisk) {
  fs->replaceFile(path("KASP----.GAM"), "x");
  Dos dos(*fs);
  const auto found = dos.find(dir.string() + "/kasp????.gam");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "KASP----.GAM");
  EXPECT_EQ(dos.resolve(dir.string() + "\\kasp----.gam"), path("KASP----.GAM"));
}

// What a save killed between its write and its rename left behind goes at the next write
// into that directory: only the program's own temporary names, only the user's regular
// files, only once nobody holds their lock and they have not changed for a minute.
TEST_F(RealFileSystemTest, StaleTemporaryFilesOfKilledRunsAreRemoved) {
  const auto make = [&](const std::string& name, int ageSeconds) {
    WriteBytes(dir / name, "half");
    const struct timespec times[2] = {{::time(nullptr) - ageSeconds, 0},
                                      {::time(nullptr) - ageSeconds, 0}};
    ::utimensat(AT_FDCWD, path(name).c_str(), times, 0);
  };
  struct Case {
    const char* name;
    int age;
    bool removed;
  } cases[] = {{".G.GAM.AbCd1234.tmp", 120, true},  {".Stats.LST.zz99ZZ00.tmp", 3600, true},
               {".G.GAM.Fresh123.tmp", 5, false},     // may still be written
               {".G.GAM.Held1234.tmp", 120, false},   // its writer holds the lock
               {".notes.tmp", 120, false},            // not a name the program makes
               {".G.GAM.AbCd12.tmp", 120, false},     // nor this
               {"G.GAM.AbCd1234.tmp", 120, false},    // nor a visible one
               {".G.GAM.Ab-d1234.tmp", 120, false}};  // nor this
  for (const Case& c : cases) make(c.name, c.age);
  const int held = ::open(path(".G.GAM.Held1234.tmp").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  fsys::create_directory(dir / ".D.GAM.AbCd1234.tmp");
  fsys::create_symlink("G.GAM.AbCd1234.tmp", dir / ".L.GAM.AbCd1234.tmp");

  fs->replaceFile(path("g.gam"), "game");
  for (const Case& c : cases) EXPECT_EQ(fsys::exists(dir / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fsys::is_directory(dir / ".D.GAM.AbCd1234.tmp"));
  EXPECT_TRUE(fsys::is_symlink(dir / ".L.GAM.AbCd1234.tmp"));
  // Once the writer is gone, the next run's first write there removes it.
  ::close(held);
  fs->replaceFile(path("g.gam"), "again");
  EXPECT_TRUE(fsys::exists(dir / ".G.GAM.Held1234.tmp")) << "cleaned once a run";
  MakeRealFileSystem()->replaceFile(path("g.gam"), "later run");
  EXPECT_FALSE(fsys::exists(dir / ".G.GAM.Held1234.tmp"));
  EXPECT_EQ(ReadBytes(dir / "g.gam"), "later run");
}

// A file of another user that root replaces keeps its owner, replaced whole or streamed.
TEST_F(RealFileSystemTest, ReplacingKeepsTheOldFilesOwner) {
  WriteBytes(dir / "a.gam", "old");
  WriteBytes(dir / "b.gam", "old");
  if (::chown(path("a.gam").c_str(), 65534, 65534) != 0 ||
      ::chown(path("b.gam").c_str(), 65534, 65534) != 0) {
    GTEST_SKIP() << "only root can give a file away";
  }
  fs->replaceFile(path("a.gam"), "new");
  auto out = fs->startReplace(path("b.gam"));
  out->write("new");
  out->commit();
  for (const char* name : {"a.gam", "b.gam"}) {
    struct stat st {};
    ASSERT_EQ(::stat(path(name).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u) << name;
    EXPECT_EQ(ReadBytes(dir / name), "new") << name;
  }
}

}  // namespace
}  // namespace mdx
