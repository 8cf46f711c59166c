// Printing through a real spooler: a private CUPS server (its own configuration, socket,
// spool and logs in a temporary directory, never the system's) with a raw queue whose
// device is a capture backend appending each job to a file. The program's jobs reach it
// byte for byte (NUL and ESC included); a queue that refuses jobs and one that does not
// exist give "Device Fault! " and the main menu. A PDF printer's queue, with the ordinary
// filters of a desktop, gets pages from the default printer command: their text is the
// report's and the diagram is a drawn board.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "program/game_fixture.h"
#include "program/pdf_tools.h"
#include "support/png_read.h"

namespace mdx::test {
namespace {

namespace fs = std::filesystem;

constexpr char kCupsd[] = "/usr/sbin/cupsd";

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Waits up to the limit for a condition, looking every 50 ms.
template <typename Condition>
bool WaitFor(Condition&& done, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// cupsd in the foreground as root (through sudo for another user), stopped on destruction.
class CupsServer {
 public:
  CupsServer() {
    char name[] = "/tmp/mdx-cups-XXXXXX";
    dir_ = mkdtemp(name);
    for (const char* sub : {"conf", "spool", "cache", "state", "log", "run", "tmp", "bin/backend"})
      fs::create_directories(dir_ / sub);
    for (const char* part : {"daemon", "filter"})
      if (fs::exists(fs::path("/usr/lib/cups") / part))
        fs::create_directory_symlink(fs::path("/usr/lib/cups") / part, dir_ / "bin" / part);
    const fs::path backend = dir_ / "bin/backend/capture";
    Write(backend,
          "#!/bin/sh\n"
          "# capture:/path: appends each job (argument 6, or standard input) to the path.\n"
          "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; fi\n"
          "out=\"${DEVICE_URI#capture:}\"\n"
          "if [ -n \"$6\" ]; then cat \"$6\" >> \"$out\"; else cat >> \"$out\"; fi\n");
    fs::permissions(backend, fs::perms::owner_all);  // 0700: CUPS runs it as root
    // The filters run as an unprivileged user: they must reach their folder and a temporary
    // one.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir_ / "tmp", fs::perms::all | fs::perms::sticky_bit);
    socket_ = (dir_ / "run/cups.sock").string();
    Write(dir_ / "conf/cupsd.conf",
          "Listen " + socket_ +
              "\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
              "  </Limit>\n</Policy>\n");
    const std::string d = dir_.string();
    Write(dir_ / "conf/cups-files.conf",
          "ServerRoot " + d + "/conf\nRequestRoot " + d + "/spool\nCacheDir " + d +
              "/cache\nStateDir " + d + "/state\nServerBin " + d + "/bin\nTempDir " + d +
              "/tmp\nAccessLog " + d + "/log/access_log\nErrorLog " + d +
              "/log/error_log\nPageLog " + d + "/log/page_log\nPrintcap " + d +
              "/printcap\nSystemGroup root\n");
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    start();
  }

  ~CupsServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      const bool ended = WaitFor([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; },
                                 std::chrono::seconds(10));
      if (!ended) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
      }
    }
    ::unsetenv("CUPS_SERVER");
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // Why the server could not be started, or "".
  const std::string& failure() const { return failure_; }
  // Runs a CUPS administration command against this server; its exit status.
  int admin(const std::string& command) const {
    return std::system(
        (sudo() + command + " >>" + (dir_ / "log/admin").string() + " 2>&1").c_str());
  }
  fs::path captured(const std::string& queue = "Q") const {
    return dir_ / (queue == "Q" ? "captured.bin" : "captured-" + queue + ".bin");
  }
  std::string log() const { return Slurp(dir_ / "log/error_log") + Slurp(dir_ / "log/admin"); }

 private:
  static std::string sudo() { return ::geteuid() == 0 ? "" : "sudo -n -E "; }

  void start() {
    if (!fs::exists(kCupsd)) {
      failure_ = "cupsd is not installed (scripts/setup.sh installs cups-daemon and cups-client)";
      return;
    }
    const std::string conf = (dir_ / "conf/cupsd.conf").string();
    const std::string files = (dir_ / "conf/cups-files.conf").string();
    pid_ = ::fork();
    if (pid_ == 0) {
      const int quiet = ::open((dir_ / "log/stdout").c_str(), O_WRONLY | O_CREAT, 0600);
      ::dup2(quiet, 1);
      ::dup2(quiet, 2);
      if (::geteuid() == 0) {
        ::execl(kCupsd, "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
      } else {
        ::execlp("sudo", "sudo", "-n", kCupsd, "-f", "-c", conf.c_str(), "-s", files.c_str(),
                 nullptr);
      }
      ::_exit(127);
    }
    const bool listening = WaitFor([&] { return fs::exists(socket_); }, std::chrono::seconds(20));
    if (!listening) {
      failure_ = "cupsd did not start:\n" + Slurp(dir_ / "log/stdout") + log();
      return;
    }
    const std::string add = "lpadmin -p Q -E -v capture:" + captured().string() + " -m raw";
    const bool added = WaitFor([&] { return admin(add) == 0; }, std::chrono::seconds(20));
    if (!added) failure_ = "lpadmin failed:\n" + log();
  }

  fs::path dir_;
  std::string socket_;
  pid_t pid_ = -1;
  std::string failure_;
};

class CupsPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    run.writeDefaultSettings();
    GameFileText game;
    game.moves = RuyLopezGame(6);
    // A diagram of the position after 1. e4: underline sequences, NUL bytes and all.
    std::string afterE4 = kStartBoard;
    afterE4[12] = '0';  // e2
    afterE4[28] = '1';  // e4
    game.annotations = {" 2  :Board = " + afterE4};
    game.ply = 7;
    run.writeFile("GAME.GAM", game.bytes());
  }
  ProgramRun run;
};

// The score sheet with its diagram and the board, then Quit: what the spooler delivers is
// exactly what the program sends to a file printer.
TEST_F(CupsPrint, JobsReachARawQueueByteForByte) {
  CupsServer cups;
  ASSERT_EQ(cups.failure(), "");
  const std::string keys = "PSPBPQQ<CR>";
  ASSERT_EQ(run.run(keys, {"GAME.GAM"}), 0) << run.screenText();
  const std::string expected = run.printerOutput();
  ASSERT_NE(expected.find(std::string("\x1b-\0", 3)), std::string::npos);

  run.setPrinter("|lp -d Q");
  ASSERT_EQ(run.run(keys, {"GAME.GAM"}), 0) << run.screenText();
  const bool delivered = WaitFor([&] { return Slurp(cups.captured()).size() >= expected.size(); },
                                 std::chrono::seconds(30));
  EXPECT_TRUE(delivered) << cups.log();
  EXPECT_TRUE(Slurp(cups.captured()) == expected) << "the spooler's bytes differ";
}

TEST_F(CupsPrint, ARefusingOrMissingQueueIsADeviceFault) {
  CupsServer cups;
  ASSERT_EQ(cups.failure(), "");
  ASSERT_EQ(cups.admin("cupsreject Q"), 0) << cups.log();
  for (const char* printer : {"|lp -d Q", "|lp -d NO_SUCH_QUEUE"}) {
    run.setPrinter(printer);
    run.run("PCP", {"GAME.GAM"});
    EXPECT_EQ(run.row(20).substr(0, 28), "Device Fault!  Press any key") << printer;
    run.run("PCPx", {"GAME.GAM"});
    EXPECT_EQ(run.row(20).substr(0, 21), "MARDOVEX Version 6.00") << printer;
  }
  EXPECT_FALSE(fs::exists(cups.captured()));
}

// The default printer of a desktop: a PDF printer behind CUPS's own filters. Print >
// Scoresheet with the defaults gives a PDF whose text is the score sheet and whose diagram
// is a board of two shades with the pieces where the annotation has them.
TEST_F(CupsPrint, TheDefaultPrinterGetsPagesOnAPdfQueue) {
  CupsServer cups;
  ASSERT_EQ(cups.failure(), "");
  ASSERT_EQ(cups.admin("lpadmin -p P -E -v capture:" + cups.captured("P").string() +
                       " -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"),
            0)
      << cups.log();
  ASSERT_EQ(cups.admin("lpadmin -d P"), 0) << cups.log();
  ::setenv("LPDEST", "P", 1);
  ::setenv("PAPERSIZE", "letter", 1);  // the queue's own paper: no scaling on the way
  run.setPrinter(ProgramRun::kDefaultPrinter);
  const int status = run.run("PSPQQ<CR>", {"GAME.GAM"});
  ::unsetenv("LPDEST");
  ::unsetenv("PAPERSIZE");
  ASSERT_EQ(status, 0) << run.screenText();
  const fs::path pdf = cups.captured("P");
  ASSERT_TRUE(WaitFor([&] { return Slurp(pdf).find("%%EOF") != std::string::npos; },
                      std::chrono::seconds(60)))
      << cups.log();
  // A PDF printer's job: PDF, perhaps behind the printer's job language header.
  ASSERT_NE(Slurp(pdf).substr(0, 1024).find("%PDF-"), std::string::npos);

  const std::string text = PdfWords(pdf.string());
  for (const char* expected :
       {"Tournament = Club", "Opening = Ruy Lopez as White", "White = Owner (1900)", "1) e4",
        "Position after 1 ) e4", "1) ... e5 2) Nf3 Nc6 3) Bb5 a6", "a b c d e f g h"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;

  ASSERT_EQ(std::system(("pdftoppm -r 72 -png -f 1 -l 1 '" + pdf.string() + "' '" +
                         (run.dir() / "page").string() + "'")
                            .c_str()),
            0);
  const Image page = ReadPng((run.dir() / "page-1.png").string());
  ASSERT_EQ(page.error, "");
  // The board: the box of the dark squares (a1 and h8 are dark).
  const auto grey = [&](int x, int y) { return static_cast<int>(page.at(x, y).g); };
  const auto isDark = [&](int v) { return v > 130 && v < 185; };
  // (Only runs of ten dark pixels count: the edges of letters have that grey too.)
  int left = page.width, right = -1, top = page.height, bottom = -1;
  for (int y = 0; y < page.height; ++y) {
    int run = 0;
    for (int x = 0; x < page.width; ++x) {
      run = isDark(grey(x, y)) ? run + 1 : 0;
      if (run < 10) continue;
      left = std::min(left, x - 9), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  ASSERT_GT(right - left, 100) << "no board drawn";
  const double side = (right - left + 1) / 8.0;
  EXPECT_NEAR((bottom - top + 1) / 8.0, side, 2.0) << "the squares are square";
  const auto at = [&](int file, int rank, double fx, double fy) {
    return grey(left + static_cast<int>((file + fx) * side),
                top + static_cast<int>((7 - rank + fy) * side));
  };
  // Every square's corner shows its shade: a1 dark, b1 light, ...
  for (int rank = 0; rank < 8; ++rank)
    for (int file = 0; file < 8; ++file) {
      const int v = at(file, rank, 0.08, 0.08);
      EXPECT_EQ(isDark(v), (file + rank) % 2 == 0) << "square " << file << "," << rank << ": " << v;
      if ((file + rank) % 2 != 0) {
        EXPECT_GT(v, 200);
      }
    }
  // The pieces after 1. e4. A Black piece is dark in its middle; a White one has a dark
  // outline and is white inside (lighter than a dark square); an empty square has no ink
  // down its middle.
  const auto body = [&](int file, int rank) { return at(file, rank, 0.5, 0.62); };
  const auto column = [&](int file, int rank, int& inked, int& lightest) {
    inked = 0, lightest = 0;
    for (double fy = 0.1; fy < 0.9; fy += 0.02) {
      const int v = at(file, rank, 0.5, fy);
      inked += v < 100 ? 1 : 0;
      lightest = std::max(lightest, v);
    }
  };
  int inked = 0, lightest = 0;
  EXPECT_LT(body(4, 7), 110) << "Black king on e8";
  EXPECT_LT(body(0, 6), 110) << "Black pawn on a7";
  column(4, 0, inked, lightest);  // a dark square
  EXPECT_GT(inked, 0) << "White king on e1";
  EXPECT_GT(lightest, 230) << "White king on e1";
  column(4, 3, inked, lightest);
  EXPECT_GT(inked, 0) << "White pawn on e4";
  column(4, 1, inked, lightest);
  EXPECT_EQ(inked, 0) << "e2 is empty";
}

}  // namespace
}  // namespace mdx::test
