// Printing through a real spooler: a private CUPS server (its own configuration, socket,
// spool and logs in a temporary directory, never the system's) with a raw queue whose
// device is a capture backend appending each job to a file. The program's jobs reach it
// byte for byte (NUL and ESC included); a queue that refuses jobs and one that does not
// exist give "Device Fault! " and the main menu.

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
  fs::path captured() const { return dir_ / "captured.bin"; }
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

}  // namespace
}  // namespace mdx::test
