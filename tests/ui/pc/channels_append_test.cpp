// An append that fails half-way (a full disk) leaves the old file as it was: what it
// added is cut off again, on the in-memory disk and on the real one.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/error_code.h"
#include "ui/pc/channels.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"
#include "ui/pc/printer.h"
#include "ui/pc/text_screen.h"

namespace mdx {
namespace {

using test::ErrorCodeOf;

// A disk that fills up half-way through every append.
class FillingDisk : public MemoryFileSystem {
 public:
  void appendFile(const std::string& path, const std::string& data) override {
    MemoryFileSystem::appendFile(path, data.substr(0, data.size() / 2));
    RaiseError(61);
  }
};

struct Machine {
  explicit Machine(FileSystem& fs) : dos(fs), printer(""), channels(dos, screen, printer) {}
  int append(const std::string& name, const std::string& text) {
    channels.open(1, name, OpenMode::Append);
    channels.write(1, text);
    return ErrorCodeOf([&] { channels.close(1); });
  }
  Dos dos;
  TextScreen screen;
  Printer printer;
  Channels channels;
};

TEST(ChannelsAppend, AFailedAppendIsCutBackToTheOldFile) {
  FillingDisk disk;
  Machine m(disk);
  disk.replaceFile("/work/REPORT.PRT", "old report\r\n");
  EXPECT_EQ(m.append("report.prt", "a new report of some length\r\n"), 61);
  EXPECT_EQ(disk.readFile("/work/REPORT.PRT"), "old report\r\n");
  EXPECT_FALSE(m.channels.isOpen(1));
  // A file the append would have created is not left behind half-written.
  EXPECT_EQ(m.append("NEW.PRT", "a new report\r\n"), 61);
  EXPECT_FALSE(disk.exists("/work/NEW.PRT"));
}

// The real disk: the file-size limit stops the write part-way, as a full disk would.
TEST(ChannelsAppend, OnTheRealDiskTooATornTailIsCutOff) {
  char name[] = "/tmp/mdx_appendXXXXXX";
  const std::filesystem::path dir = mkdtemp(name);
  const std::string file = (dir / "REPORT.PRT").string();
  std::ofstream(file, std::ios::binary) << "old report\r\n";
  auto disk = MakeRealFileSystem();
  Machine m(*disk);

  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 20;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const int code = m.append(file, std::string(100, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_NE(code, 0);
  std::ifstream in(file, std::ios::binary);
  std::stringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(kept.str(), "old report\r\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mdx
