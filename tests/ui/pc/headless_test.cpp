/*
 * Runs a PC whose input comes from a script string and checks what a program using it would
 * observe: keys, mouse state, video mode, palette, sound log and screen dumps. MakeScriptedPc
 * yields an object holding both the Pc and its headless backend, so a test acts through one and
 * inspects the other. Script events arrive as the Pc looks or waits for input, so the order of
 * those calls decides what each check sees. Waiting once nothing is left throws InputExhausted.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/backend/headless/headless_backend.h"
#include "ui/backend/headless/scripted_pc.h"
#include "ui/pc/error.h"

namespace mdx {
namespace {

// A file that cannot be opened reads as an empty string, so a missing log or dump fails the
// comparison.
std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    // mkdtemp overwrites the X's in place, so the template must be a writable array.
    char name[] = "/tmp/mdx_pc_testXXXXXX";
    path = mkdtemp(name);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

TEST(Headless, OneEventPerEmptyQueueThenExhausted) {
  auto t = MakeScriptedPc("ab");
  Pc& pc = t->pc;
  pc.lookInput();
  pc.lookInput();  // the queue is not empty: nothing more is delivered
  ASSERT_EQ(pc.keyboard().pop(), (KeyEvent{'a', 30}));
  EXPECT_TRUE(pc.keyboard().empty());
  pc.waitInput();
  EXPECT_EQ(pc.keyboard().pop(), (KeyEvent{'b', 48}));
  pc.lookInput();  // a look at the end never ends the run
  EXPECT_THROW(pc.waitInput(), InputExhausted);
}

TEST(Headless, ClickIsPressAndReleaseAtTheCellCentre) {
  auto t = MakeScriptedPc("<Click 20,5><RDown 2,3>");
  Pc& pc = t->pc;
  pc.waitInput();
  // Row 20, column 5 in cells of 8 by 8 pixels: x = 4 x 8 + 4 = 36, y = 19 x 8 + 4 = 156.
  EXPECT_EQ(pc.mouse().x(), 36);
  EXPECT_EQ(pc.mouse().y(), 156);
  EXPECT_FALSE(pc.mouse().leftDown());
  EXPECT_EQ(pc.mouse().takeLeftPresses(), 1);
  pc.waitInput();
  EXPECT_TRUE(pc.mouse().rightDown());
  EXPECT_EQ(pc.mouse().takeRightPresses(), 1);
  // The script is used up: the held button is let go, then nothing comes.
  pc.waitAnyEvent();
  EXPECT_FALSE(pc.mouse().rightDown());
  EXPECT_THROW(pc.waitAnyEvent(), InputExhausted);
}

TEST(Headless, MoveAndPixelClickWithoutMouseDriverDoNothing) {
  PcOptions options;
  options.mouse = false;
  auto t = MakeScriptedPc("<Move 3,3><ClickPx 9,9>x", options);
  Pc& pc = t->pc;
  // One wait passes over both mouse events and reaches the x.
  pc.waitInput();
  EXPECT_EQ(pc.keyboard().pop(), (KeyEvent{'x', 45}));
  EXPECT_EQ(pc.mouse().x(), 0);
  EXPECT_FALSE(pc.mouse().pressesPending());
}

TEST(Headless, VideoModesAndPalette) {
  auto t = MakeScriptedPc("");
  Pc& pc = t->pc;
  try {
    // Graphics modes are refused until the backend's showGraphics is called, and the refusal
    // leaves text mode in force.
    pc.setVideoMode(kModeEga);
    ADD_FAILURE() << "EGA accepted";
  } catch (const PcError& e) {
    EXPECT_EQ(e.code(), kErrorIllegalFunctionCall);
  }
  EXPECT_EQ(pc.videoMode(), kModeText);
  const int expected[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int a = 0; a < 16; ++a) EXPECT_EQ(pc.paletteEntry(a), expected[a]) << a;
  pc.setPaletteEntry(1, 42);
  EXPECT_EQ(pc.paletteEntry(1), 42);
  EXPECT_THROW(pc.setPaletteEntry(1, 64), PcError);
}

// With the graphics modes shown, the frame kept is that of the wait the script ran out in:
// what is drawn while the run unwinds afterwards is not what the user saw.
TEST(Headless, FrameOfTheWaitTheScriptRanOutIn) {
  auto t = MakeScriptedPc("x");
  EXPECT_EQ(t->backend.shownFrame(), nullptr) << "text only unless asked";
  t->backend.showGraphics();
  Pc& pc = t->pc;
  pc.setVideoMode(kModeEga);
  pc.waitInput();
  pc.keyboard().pop();
  pc.graphics().fillBox(0, 0, 9, 9, 3);
  EXPECT_THROW(pc.waitInput(), InputExhausted);
  pc.graphics().fillBox(0, 0, 9, 9, 5);
  pc.present();
  ASSERT_NE(t->backend.shownFrame(), nullptr);
  EXPECT_EQ(t->backend.shownFrame()->at(0, 0), 3);
  EXPECT_EQ(t->backend.shownFrame()->height, 350);
}

TEST(Headless, SoundLog) {
  TempDir dir;
  const auto log = dir.path / "sound.log";
  {
    // The block destroys the PC before the log is read back; the delay adds no line to it.
    PcOptions options;
    options.soundLog = log.string();
    auto t = MakeScriptedPc("", options);
    t->pc.beep();
    t->pc.tone(800, 3);
    t->pc.delaySeconds(5);
  }
  EXPECT_EQ(slurp(log), "beep\ntone 800 3\n");
}

TEST(Headless, ScreenAndAttributeDumps) {
  TempDir dir;
  auto t = MakeScriptedPc("");
  TextScreen& s = t->pc.screen();
  s.color(14, 1);
  s.locate(1, 1);
  s.print(
      "\xc9\xcd"
      "A");  // box corner, double line, A
  s.color(16 + 2, 4);
  // The bottom right cell: printing there must not scroll, or the box drawn in row 1 would be
  // lost.
  s.locate(25, 80);
  s.print("\x01");
  t->pc.present();
  t->backend.writeScreenDump((dir.path / "screen.txt").string());
  t->backend.writeAttrDump((dir.path / "attr.txt").string());

  std::istringstream screen(slurp(dir.path / "screen.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(screen, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 25u);
  // Each box character takes three bytes in UTF-8, so with the A the prefix is 7 bytes.
  EXPECT_EQ(lines[0].substr(0, 7), "\u2554\u2550A");
  EXPECT_EQ(lines[1], std::string(80, ' '));
  EXPECT_EQ(lines[24], std::string(79, ' ') + "\u263A");

  std::istringstream attrs(slurp(dir.path / "attr.txt"));
  std::vector<std::string> rows;
  for (std::string line; std::getline(attrs, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0].size(), 160u);
  // Two hex digits a cell: 14 + 16 x 1 = 30 is 1e for the three printed cells, and the untouched
  // fourth is 07.
  EXPECT_EQ(rows[0].substr(0, 8), "1e1e1e07");
  EXPECT_EQ(rows[24].substr(158), "c2");  // 2 + 16 x 4 + 128
}

}  // namespace
}  // namespace mdx
