// The window under a private Xvfb: its frame against the PNG of a headless run with the same
// keys, pointer included, at two factors after resizes; the Quit chime through SDL's disk
// audio; closing the window; no display at all.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "program/game_fixture.h"
#include "support/png_read.h"
#include "window/window_run.h"
#include "window/x_session.h"

namespace mdx::test {
namespace {

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The frame as the window should show it: each pixel a factor x factor block (rows twice
// as tall for a 200-row frame), centred in the window, black around; in a window smaller
// than the canvas, the largest picture of the canvas's proportions that fits, each window
// pixel the frame pixel under it.
Image Scaled(const Image& frame, int width, int height) {
  const int repeat = frame.height == 200 ? 2 : 1;
  const int canvasHeight = frame.height * repeat;
  const int factor = std::min(width / 640, height / canvasHeight);
  double scale = factor;
  if (factor < 1) scale = std::min(width / 640.0, static_cast<double>(height) / canvasHeight);
  const int shownWidth = static_cast<int>(640 * scale),
            shownHeight = static_cast<int>(canvasHeight * scale);
  const int left = (width - shownWidth) / 2, top = (height - shownHeight) / 2;
  Image out;
  out.width = width;
  out.height = height;
  out.pixels.assign(static_cast<size_t>(width * height), Pixel{});
  for (int y = top; y < top + shownHeight; ++y) {
    for (int x = left; x < left + shownWidth; ++x) {
      const int fx = (x - left) * 640 / shownWidth;
      const int fy = (y - top) * canvasHeight / shownHeight / repeat;
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      out.pixels[static_cast<size_t>(y * width + x)] = frame.at(fx, fy);
    }
  }
  return out;
}

// Waits until the window shows the image (up to the time); "" then, else where it differs.
std::string AwaitShown(XSession& x, Window w, const Image& frame, int timeoutMs) {
  std::string difference = "no window";
  for (int waited = 0; waited <= timeoutMs; waited += 100) {
    int width = 0, height = 0;
    x.size(w, width, height);
    const Image shown = x.capture(w);
    difference = shown.pixels.empty() ? "nothing captured: " + shown.error
                                      : FirstDifference(shown, Scaled(frame, width, height));
    if (difference.empty()) return "";
    Sleep(100);
  }
  return difference;
}

class WindowUnderXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.ok()) GTEST_SKIP() << "Xvfb could not be started";
  }
  XSession x;
};

TEST_F(WindowUnderXvfb, ShowsTheHeadlessFrameAtEachFactor) {
  // The editor after e4, the pointer over the score panel (driver 476, 133).
  const std::string keys = NewGameKeys() + "e4<CR><Move 10,60>";
  ProgramRun headless;
  headless.writeFile("mardovex.dat", SettingsBytes("./", "", "EGA", "English algebraic"));
  headless.run(keys, {"--png", "frame.png"});
  const Image frame = ReadPng((headless.dir() / "frame.png").string());
  ASSERT_EQ(frame.error, "");

  ProgramRun run;
  run.writeFile("mardovex.dat", SettingsBytes("./", "", "EGA", "English algebraic"));
  run.writeFile(".script", keys);
  WindowRun program(run, x.name(), {"-s", ".script"});
  const ::Window w = x.findWindow("MARDOVEX", 10000);
  ASSERT_NE(w, 0u) << run.readFile(".stderr");
  int width = 0, height = 0;
  x.size(w, width, height);
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 700);
  // The real pointer over the same point: window (953, 267) is driver (476, 133) at 2.
  x.warpPointer(w, 953, 267);
  EXPECT_EQ(AwaitShown(x, w, frame, 10000), "") << "factor 2";

  // Smaller: factor 1 at (30, 25); larger: factor 3 at (15, 25). The pointer follows to the
  // same driver point each time.
  x.resize(w, 700, 400);
  x.warpPointer(w, 30 + 476, 25 + 133);
  EXPECT_EQ(AwaitShown(x, w, frame, 10000), "") << "factor 1";
  x.resize(w, 1950, 1100);
  x.warpPointer(w, 15 + 3 * 476 + 1, 25 + 3 * 133 + 1);
  EXPECT_EQ(AwaitShown(x, w, frame, 10000), "") << "factor 3";

  // Smaller than the canvas: scaled down, nothing cut off.
  x.resize(w, 400, 250);
  EXPECT_EQ(AwaitShown(x, w, frame, 10000), "") << "scaled down";

  // Closing the window is the program's Quit: the move typed is not saved, so it asks
  // once, and the run ends only on Y.
  x.close(w);
  EXPECT_EQ(program.waitEnd(1000), -1) << "the game was dropped without a question";
  x.sendKey(w, 'y');
  const int status = program.waitEnd(10000);
  ASSERT_NE(status, -1) << "still running after Y";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// CGA opens a window of its own 640 x 400 canvas at factor 2 (not EGA's size), showing the
// headless frame; a window that SDL's sound drivers cannot serve starts quietly.
TEST_F(WindowUnderXvfb, CgaOpensAtItsOwnSizeAndQuietly) {
  const std::string keys = NewGameKeys() + "e4<CR>";
  ProgramRun headless;
  headless.writeFile("mardovex.dat", SettingsBytes("./", "", "CGA", "English algebraic"));
  headless.run(keys, {"--png", "frame.png", "--no-mouse"});
  const Image frame = ReadPng((headless.dir() / "frame.png").string());
  ASSERT_EQ(frame.error, "");
  ASSERT_EQ(frame.height, 200);

  ProgramRun run;
  run.writeFile("mardovex.dat", SettingsBytes("./", "", "CGA", "English algebraic"));
  run.writeFile(".script", keys);
  // ALSA on a machine without a sound card, as most servers and containers are.
  WindowRun program(run, x.name(), {"-s", ".script", "--no-mouse"},
                    {"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=/dev/null"});
  const ::Window w = x.findWindow("MARDOVEX", 10000);
  ASSERT_NE(w, 0u) << run.readFile(".stderr");
  EXPECT_EQ(AwaitShown(x, w, frame, 10000), "");
  int width = 0, height = 0;
  x.size(w, width, height);
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 800);
  EXPECT_EQ(run.readFile(".stderr"), "");
}

// The five tones of the Quit dialog, one tick each, found in the samples SDL's disk driver
// writes (signed 16-bit mono at 44100 Hz): runs of one sign, grouped by their length.
TEST_F(WindowUnderXvfb, QuitChimeReachesTheAudioDevice) {
  ProgramRun run;
  run.writeDefaultSettings();
  run.writeFile(".script", "Q<CR>Y");
  const std::string audio = (run.dir() / "audio.raw").string();
  WindowRun program(run, x.name(), {"-s", ".script", "--no-mouse"},
                    {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + audio});
  const int status = program.waitEnd(30000);
  ASSERT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << status << " " << run.readFile(".stderr");
  std::ifstream in(audio, std::ios::binary);
  std::vector<int16_t> samples;
  for (int16_t s; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
  ASSERT_GT(samples.size(), 5u * 2400u);

  // Half periods: lengths of runs of one sign.
  std::vector<int> runs;
  int sign = 0, length = 0;
  for (int16_t s : samples) {
    const int now = s > 0 ? 1 : s < 0 ? -1 : 0;
    if (now == sign) {
      ++length;
      continue;
    }
    if (sign != 0) runs.push_back(length);
    if (now == 0 && sign != 0) runs.push_back(0);  // silence ends a tone
    sign = now;
    length = 1;
  }
  // Tones: stretches of runs of nearly one length.
  std::vector<double> tones;
  size_t i = 0;
  while (i < runs.size()) {
    size_t j = i;
    long total = 0;
    while (j < runs.size() && runs[j] > 0 && std::abs(runs[j] - runs[i]) <= 2) total += runs[j++];
    if (total > 2000) tones.push_back(44100.0 * static_cast<double>(j - i) / (2.0 * total));
    i = j == i ? i + 1 : j;
  }
  const double expected[] = {283, 227, 485, 334, 168};
  ASSERT_EQ(tones.size(), 5u);
  for (size_t t = 0; t < 5; ++t) EXPECT_NEAR(tones[t], expected[t], expected[t] * 0.02) << t;
}

TEST(WindowWithoutDisplay, ExitsWithAMessage) {
  ProgramRun run;
  run.writeDefaultSettings();
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_EQ(run.runRaw({"--ui", "window"}), 1);
  EXPECT_NE(run.stderrText().find("window"), std::string::npos) << run.stderrText();
}

}  // namespace
}  // namespace mdx::test
