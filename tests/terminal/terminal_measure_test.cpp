// Figures of the terminal backend, printed and held to their limits: the CPU an idle
// program uses at the main menu, and the bytes a menu step and a typed character cost on
// the terminal.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "support/program_run.h"
#include "tmux_session.h"

namespace mdx::test {
namespace {

// User plus system time of a process so far, in clock ticks (/proc/PID/stat fields 14, 15).
long CpuTicks(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');  // the command name may hold blanks
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

bool WaitMainMenu(const TmuxSession& tmux) {
  return tmux.waitForText(20, 1, "MARDOVEX Version 6.00") && tmux.waitForText(24, 2, "«Quit»");
}

// The program in tmux at its main menu.
class TerminalMeasure : public ::testing::Test {
 protected:
  void SetUp() override {
    run.writeDefaultSettings();
    session = std::make_unique<TmuxSession>(run);
    ASSERT_TRUE(WaitMainMenu(*session));
  }
  ProgramRun run;
  std::unique_ptr<TmuxSession> session;
};

TEST_F(TerminalMeasure, IdleAtTheMainMenuUsesWellUnderOnePercentOfACore) {
  const TmuxSession& tmux = *session;
  const int pid = tmux.programPid();
  ASSERT_GT(pid, 0);
  const long before = CpuTicks(pid);
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(10));
  const long after = CpuTicks(pid);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_GE(before, 0);
  ASSERT_GE(after, before);
  const double percent = 100.0 * static_cast<double>(after - before) /
                         static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
  std::printf("idle CPU at the main menu: %.2f%% of a core over %.1f s\n", percent, seconds);
  EXPECT_LT(percent, 1.0);
}

// The window's libraries are loaded only for --ui window, the PDF renderer's (cairo and
// the X11 libraries it pulls in) only when PDF is made.
TEST_F(TerminalMeasure, ARunInTheTerminalMapsNoWindowOrPdfLibraries) {
  const TmuxSession& tmux = *session;
  const int pid = tmux.programPid();
  ASSERT_GT(pid, 0);
  std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
  const std::string maps((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_NE(maps.find("libc.so"), std::string::npos);  // the maps were read
  EXPECT_EQ(maps.find("libSDL2"), std::string::npos);
  EXPECT_EQ(maps.find("mardovex-window"), std::string::npos);
  EXPECT_EQ(maps.find("libX11"), std::string::npos);
  EXPECT_EQ(maps.find("libcairo"), std::string::npos);
  EXPECT_EQ(maps.find("mardovex-pdf"), std::string::npos);
}

// A menu step redraws the two items that changed and nothing else.
TEST_F(TerminalMeasure, OneRightArrowCostsAtMostFortyBytes) {
  const TmuxSession& tmux = *session;
  const size_t bytes = tmux.outputBytesOf([&] { tmux.sendKey("Right"); }, 24, 12, "«File»",
                                          (run.dir() / "output.log").string());
  std::printf("terminal output for one Right arrow in the main menu: %zu bytes\n",
              static_cast<size_t>(bytes));
  EXPECT_GT(bytes, 0u);
  EXPECT_LE(bytes, 40u);
}

// A character typed in the annotation editor: the character and the cursor mark after it,
// in the colours the terminal already has.
TEST_F(TerminalMeasure, ACharacterTypedInTheTextEditorCostsAtMostTwelveBytes) {
  const TmuxSession& tmux = *session;
  tmux.sendKey("e");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Edit Menu:"));
  tmux.sendKey("n");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Tournament ="));
  for (int i = 0; i < 9; ++i) tmux.sendKey("Enter");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Notation = "));
  tmux.sendLiteral("a");
  tmux.sendKey("Enter");
  ASSERT_TRUE(tmux.waitForText(20, 1, "Annotation Editor:"));
  tmux.sendLiteral("Go");
  ASSERT_TRUE(tmux.waitForText(21, 1, "Go_"));
  const size_t bytes = tmux.outputBytesOf([&] { tmux.sendLiteral("d"); }, 21, 1, "God_",
                                          (run.dir() / "output.log").string());
  std::printf("terminal output for a character typed in the text editor: %zu bytes\n", bytes);
  EXPECT_GT(bytes, 0u);
  EXPECT_LE(bytes, 12u);
}

}  // namespace
}  // namespace mdx::test
