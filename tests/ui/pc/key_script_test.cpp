/*
 * Checks how script text becomes a list of ScriptEvents, and how a text cell becomes the mouse
 * position at its centre. ParseKeyScript gives one event for each typed character or bracketed
 * notation, in script order, and throws KeyScriptError for a notation it does not accept.
 * CellCentre depends on the video mode because the height of a cell does.
 */
#include "ui/backend/headless/key_script.h"

#include <gtest/gtest.h>

namespace mdx {
namespace {

using Kind = ScriptEvent::Kind;

// Uses EXPECT because the fatal ASSERT macros need a function returning void. The early return
// keeps an empty result from being indexed, and the caller's comparisons then fail on a default
// key.
KeyEvent onlyKey(const std::string& script) {
  const auto events = ParseKeyScript(script);
  EXPECT_EQ(events.size(), 1u) << script;
  if (events.empty()) return {};
  EXPECT_EQ(events[0].kind, Kind::Key) << script;
  return events[0].key;
}

TEST(KeyScript, NamedKeysAndTypedCharacters) {
  struct Case {
    const char* script;
    uint8_t character, scan;
  };
  // clang-format off
  const Case cases[] = {
      {"<CR>", 13, 28},     {"<enter>", 13, 28},  {"<Esc>", 27, 1},     {"<BS>", 8, 14},
      {"<Tab>", 9, 15},     {"<S-Tab>", 0, 15},   {"<Up>", 0, 72},      {"<DOWN>", 0, 80},
      {"<Left>", 0, 75},    {"<Right>", 0, 77},   {"<Home>", 0, 71},    {"<End>", 0, 79},
      {"<PageUp>", 0, 73},  {"<PageDown>", 0, 81}, {"<Insert>", 0, 82}, {"<Del>", 0, 83},
      {"<F1>", 0, 59},      {"<f10>", 0, 68},     {"<C-a>", 1, 30},     {"<C-M>", 13, 50},
      {"<C-z>", 26, 44},    {"<lt>", '<', 51},    {"a", 'a', 30},       {"A", 'A', 30},
      {"1", '1', 2},        {"!", '!', 2},        {"0", '0', 11},       {" ", ' ', 57},
      {"-", '-', 12},       {"=", '=', 13},       {";", ';', 39},       {"?", '?', 53},
      {"m", 'm', 50},       {"\xc3\xbc", 0x81, 0},  // u-umlaut, typed as its cp437 byte
  };
  // clang-format on
  for (const Case& c : cases) {
    // The scan code tells apart keys with the same character: <CR> and <C-M> both give 13, but
    // with scans 28 and 50. Shifted characters share the scan of their key, as 1 and ! do.
    const KeyEvent k = onlyKey(c.script);
    EXPECT_EQ(k.character, c.character) << c.script;
    EXPECT_EQ(k.scan, c.scan) << c.script;
  }
}

// Raw CR and LF only lay out the script, so Enter has to be written as a notation.
TEST(KeyScript, LineEndsAreNotKeys) {
  const auto events = ParseKeyScript("a\r\nb\n<Enter>\n");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].key.character, 'a');
  EXPECT_EQ(events[1].key.character, 'b');
  EXPECT_EQ(events[2].key.character, 13);
}

TEST(KeyScript, MouseNotations) {
  const auto events = ParseKeyScript(
      "<Click 20,5><RClick 1, 80><ClickPx 100,40><LDown 3,4><LUp><RDown 2,2><RUp><Move 25,1>");
  ASSERT_EQ(events.size(), 8u);
  // A move has no button to compare, so the one passed for it is ignored.
  auto check = [&](size_t i, Kind kind, MouseButton button) {
    EXPECT_EQ(events[i].kind, kind) << i;
    if (kind != Kind::Move) {
      EXPECT_EQ(events[i].button, button) << i;
    }
  };
  check(0, Kind::Click, MouseButton::Left);
  EXPECT_EQ(events[0].row, 20);
  EXPECT_EQ(events[0].col, 5);
  check(1, Kind::Click, MouseButton::Right);
  EXPECT_EQ(events[1].col, 80);
  check(2, Kind::Click, MouseButton::Left);
  EXPECT_TRUE(events[2].pixels);
  // Pixel clicks give x before y, while cell notations give the row before the column.
  EXPECT_EQ(events[2].x, 100);
  EXPECT_EQ(events[2].y, 40);
  check(3, Kind::Press, MouseButton::Left);
  check(4, Kind::Release, MouseButton::Left);
  check(5, Kind::Press, MouseButton::Right);
  check(6, Kind::Release, MouseButton::Right);
  check(7, Kind::Move, MouseButton::Left);
  EXPECT_EQ(events[7].row, 25);
}

TEST(KeyScript, RefusalsNameTheNotation) {
  for (const char* bad :
       {"<Frobnicate>", "ab<F11>", "<Click 26,1>", "<Click 1>", "<Enter", "<C-1>", "<>"}) {
    try {
      ParseKeyScript(bad);
      ADD_FAILURE() << "accepted " << bad;
    } catch (const KeyScriptError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("key script"), std::string::npos) << message;
    }
  }
  try {
    ParseKeyScript("x<Frobnicate>");
  } catch (const KeyScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("<Frobnicate>"), std::string::npos);
  }
}

TEST(KeyScript, CellCentresByVideoMode) {
  struct Case {
    int mode, row, col, x, y;
  };
  // Cells are 8 pixels wide in all three modes. They are 8 high in modes 3 and 6 but 14 in mode
  // 16, where row 8 gives 7 x 14 + 7 = 105.
  for (const Case& c : {Case{3, 1, 1, 4, 4}, Case{3, 25, 80, 636, 196}, Case{6, 13, 7, 52, 100},
                        Case{16, 8, 13, 100, 105}, Case{16, 25, 1, 4, 343}}) {
    const DriverPoint p = CellCentre(c.mode, c.row, c.col);
    EXPECT_EQ(p.x, c.x) << c.mode << " " << c.row << "," << c.col;
    EXPECT_EQ(p.y, c.y) << c.mode << " " << c.row << "," << c.col;
  }
}

}  // namespace
}  // namespace mdx
