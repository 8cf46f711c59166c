// Two figures of the window under Xvfb at factor 2, printed and held to their limits: the
// CPU an idle program uses at the main menu, and the time from a typed move's Enter to the
// window showing the moved piece (median of 100 moves).

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "program/game_fixture.h"
#include "window/window_run.h"
#include "window/x_session.h"

namespace mdx::test {
namespace {

using Clock = std::chrono::steady_clock;

// The sanitizers slow the program several times over: its times are printed, not held.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define MDX_SANITIZED 1
#endif
#endif
#if !defined(MDX_SANITIZED) && defined(__SANITIZE_ADDRESS__)
#define MDX_SANITIZED 1
#endif
#ifndef MDX_SANITIZED
#define MDX_SANITIZED 0
#endif

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// User plus system time of a process so far, in clock ticks (/proc/PID/stat fields 14, 15).
long CpuTicks(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');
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

class WindowMeasure : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.ok()) GTEST_SKIP() << "Xvfb could not be started";
  }
  XSession x;
};

TEST_F(WindowMeasure, IdleAtTheMainMenuUsesWellUnderOnePercentOfACore) {
  ProgramRun run;
  run.writeFile("mardovex.dat", SettingsBytes("./", "", "EGA", "English algebraic"));
  WindowRun program(run, x.name(), {});
  const ::Window w = x.findWindow("MARDOVEX", 10000);
  ASSERT_NE(w, 0u) << run.readFile(".stderr");
  Sleep(1000);  // the start-up settles
  const long before = CpuTicks(program.pid());
  const auto start = Clock::now();
  Sleep(10000);
  const long after = CpuTicks(program.pid());
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  ASSERT_GE(before, 0);
  ASSERT_GE(after, before);
  const double percent = 100.0 * static_cast<double>(after - before) /
                         static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
  std::printf("window idle CPU at the main menu: %.2f%% of a core over %.1f s\n", percent, seconds);
  EXPECT_LT(percent, 1.0);
}

TEST_F(WindowMeasure, TypedMoveToItsFrameShown) {
  ProgramRun run;
  run.writeFile("mardovex.dat", SettingsBytes("./", "", "EGA", "English algebraic"));
  run.writeFile(".script", NewGameKeys());
  WindowRun program(run, x.name(), {"-s", ".script", "--no-mouse"});
  const ::Window w = x.findWindow("MARDOVEX", 10000);
  ASSERT_NE(w, 0u) << run.readFile(".stderr");
  // The script has run when the window stops changing.
  Image shown = x.capture(w);
  for (int waited = 0; waited < 20000; waited += 300) {
    Sleep(300);
    Image now = x.capture(w);
    if (!now.pixels.empty() && !shown.pixels.empty() && FirstDifference(now, shown).empty()) break;
    shown = std::move(now);
  }
  // The knights out and back: each move lands on f3, f6, g1 or g8, whose square (EGA,
  // factor 2, White below) the window shows at twice its pixel position.
  struct Move {
    const char* text;
    int file, rank;
  } cycle[] = {{"Nf3", 6, 3}, {"Nf6", 6, 6}, {"Ng1", 7, 1}, {"Ng8", 7, 8}};
  std::vector<double> ms;
  for (int i = 0; i < 100; ++i) {
    const Move& m = cycle[i % 4];
    const int left = 2 * (5 + 32 * (m.file - 1)), bottom = 2 * (229 - 28 * (m.rank - 1));
    for (const char* c = m.text; *c; ++c) x.sendKey(w, static_cast<unsigned long>(*c), *c == 'N');
    Sleep(30);  // the letters are shown
    const Image before = x.capture(w, left, bottom - 54, 64, 56);
    const auto sent = Clock::now();
    x.sendKey(w, XK_Return);
    bool changed = false;
    while (!changed && Clock::now() - sent < std::chrono::seconds(5)) {
      changed = !FirstDifference(x.capture(w, left, bottom - 54, 64, 56), before).empty();
    }
    ASSERT_TRUE(changed) << "move " << i + 1 << " " << m.text << " not shown\n"
                         << run.readFile(".stderr");
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
  }
  std::sort(ms.begin(), ms.end());
  const double median = (ms[49] + ms[50]) / 2;
  std::printf("window: typed move, Enter to its frame shown: median %.2f ms (of 100, max %.2f)\n",
              median, ms.back());
#if MDX_SANITIZED
  std::printf("(not held to the limit: a sanitizer build)\n");
#else
  // The goal is 5 ms (measured 0.9 ms on a quiet machine); the check allows for a machine
  // busy with the rest of the suite and still catches a frame that redraws far too much.
  EXPECT_LE(median, 50.0);
#endif
}

}  // namespace
}  // namespace mdx::test
