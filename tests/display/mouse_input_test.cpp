#include "display/mouse_input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/display_mode_print.h"
#include "support/recording_pc.h"
#include "ui/backend/headless/scripted_pc.h"

namespace mdx {
namespace {

TEST(SquareUnderMouse, NamesTheSquareByModeAndOrientation) {
  struct Case {
    DisplayMode mode;
    int turned;
    int x, y;
    std::string expected;
  };
  const Case cases[] = {
      {DisplayMode::Cga, 0, 6, 4, "a8"},
      {DisplayMode::Cga, 0, 260, 130, "h1"},
      {DisplayMode::Cga, 1, 6, 4, "h1"},
      {DisplayMode::Cga, 1, 260, 130, "a8"},
      {DisplayMode::Cga, 0, 325, 50, "Move"},
      {DisplayMode::Cga, 0, 324, 50, "h6"},  // right edge: the h-file
      {DisplayMode::Cga, 0, 0, 0, "a8"},     // left of and above the board: limited to it
      {DisplayMode::Ega, 0, 6, 6, "a8"},
      {DisplayMode::Ega, 0, 40, 230, "b1"},
      {DisplayMode::Monochrome, 0, 180, 92, "f3"},  // the text board: f3 is row 12, column 23
      {DisplayMode::EgaText, 1, 180, 92, "c6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " " << c.x << "," << c.y);
    auto t = MakeScriptedPc("");
    t->pc.mouse().moveTo(c.x, c.y);
    EXPECT_EQ(SquareUnderMouse({Ui{t->pc, 2, c.mode}, c.turned}), c.expected);
  }
}

TEST(SquareUnderMouse, BelowTheBoardGivesTheLegendLetterCode) {
  auto t = MakeScriptedPc("");
  t->pc.screen().locate(21, 3);
  t->pc.screen().print("(Q)uit");
  struct Case {
    int col;
    std::string expected;
  };
  const Case cases[] = {{4, "\x11"}, {6, ""}, {3, ""}, {10, ""}};  // Q, lower-case u, "(", blank
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    t->pc.mouse().moveTo(8 * (c.col - 1) + 4, 8 * 20 + 4);
    EXPECT_EQ(SquareUnderMouse({Ui{t->pc, 2, DisplayMode::Monochrome}, 0}), c.expected);
    EXPECT_EQ(LetterUnderMouse(t->pc), c.expected);
  }
}

// In EGA text row 20 starts at y 266: from there on the pointer is below the board, so a
// click on the top pixel rows of the message area names a legend letter, never a square.
TEST(SquareUnderMouse, EgaMessageAreaStartsAtRow20) {
  auto t = MakeScriptedPc("");
  t->backend.showGraphics();
  t->pc.setVideoMode(kModeEga);
  t->pc.screen().locate(20, 1);
  t->pc.screen().print("(Q)uit");
  struct Case {
    int y;
    std::string expected;
  };
  const Case cases[] = {{265, "a1"}, {266, "\x11"}, {279, "\x11"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    t->pc.mouse().moveTo(8 + 4, c.y);  // column 2, the Q
    EXPECT_EQ(SquareUnderMouse({Ui{t->pc, 2, DisplayMode::Ega}, 0}), c.expected);
  }
}

TEST(ReadMoveText, TypingAndClicking) {
  struct Case {
    std::string start;
    std::string script;
    std::string expected;
  };
  const Case cases[] = {
      {"e", "4<CR>", "e4"},
      {"", "<BS><CR>", ""},  // Backspace on an empty text keeps it empty
      {"e4", "<BS><BS>d5<CR>", "d5"},
      {"e", "<Esc><Tab>4<CR>", "e4"},  // other control keys are ignored
      {"N", "<Click 12,23>", "Nf3"},   // a clicked square completes and ends the entry
      {"e4", "<Click 10,60>", "e4"},   // a click off the board only ends it
      {"N", "<RClick 12,23>", "Nf3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start + " " + c.script);
    auto t = MakeScriptedPc(c.script);
    t->pc.screen().locate(5, 51);
    EXPECT_EQ(ReadMoveText({Ui{t->pc, 2, DisplayMode::Monochrome}, 0}, 0, c.start), c.expected);
    // The text stands at the entry, the input mark is gone.
    EXPECT_EQ(t->text(5, 51, static_cast<int>(c.expected.size()) + 1), c.expected + " ");
  }
}

TEST(ReadMoveText, EndsWhenTheLineIsFull) {
  auto t = MakeScriptedPc("abcdefg<CR>");
  t->pc.screen().locate(5, 75);
  EXPECT_EQ(ReadMoveText({Ui{t->pc, 0, DisplayMode::Monochrome}, 0}, 1, ""), "abcde");
  EXPECT_EQ(t->text(5, 75, 6), "abcdef");  // the key that did not fit is shown, not kept
  EXPECT_EQ(t->text(6, 1, 2), "  ");       // nothing wrapped onto the next row
}

// The euro sign has no byte in code page 437: refused with a beep, the move typed on.
TEST(ReadMoveText, ACharacterCodePage437LacksIsRefusedWithABeep) {
  PcOptions options;
  options.soundLog = ::testing::TempDir() + "read_move_text_sounds";
  auto t = MakeScriptedPc(
      "\xE2\x82\xAC"
      "4<CR>",
      options);
  t->pc.screen().locate(5, 51);
  EXPECT_EQ(ReadMoveText({Ui{t->pc, 0, DisplayMode::Monochrome}, 0}, 0, "e"), "e4");
  EXPECT_EQ(t->pc.closeSoundLog(), "");
  std::ifstream sounds(options.soundLog);
  const std::string logged((std::istreambuf_iterator<char>(sounds)),
                           std::istreambuf_iterator<char>());
  EXPECT_EQ(logged, "beep\n");
}

// The pointer is shown for the wait, in the piece shape over the board, and the driver's
// show/hide count is as it was afterwards: hidden once or twice, or shown.
TEST(ReadMoveText, ShowsThePointerWhileItWaitsAndLeavesTheCountAsFound) {
  for (int hides : {1, 2, 0}) {
    SCOPED_TRACE(hides);
    test::RecordingPc t("<Move 12,23>4<CR>");
    Mouse& mouse = t.pc.mouse();
    mouse.show();
    for (int i = 0; i < hides; ++i) mouse.hide();
    t.pc.screen().locate(21, 11);
    EXPECT_EQ(ReadMoveText({Ui{t.pc, 2, DisplayMode::Monochrome}, 0}, 1, "e"), "e4");
    ASSERT_EQ(t.backend.seen.size(), 3u);
    for (const test::PointerSeen& seen : t.backend.seen) EXPECT_TRUE(seen.visible);
    EXPECT_EQ(t.backend.seen[1].shape, PointerImageOf(PointerShape::BlackPiece));
    // The same number of shows as before makes it visible again, and no more.
    for (int i = 0; i < hides; ++i) {
      EXPECT_FALSE(mouse.visible());
      mouse.show();
    }
    EXPECT_TRUE(mouse.visible());
  }
}

TEST(ReadMoveText, WithoutTheMouseAClickDoesNothing) {
  auto t = MakeScriptedPc("<Click 12,23>4<CR>");
  t->pc.screen().locate(5, 51);
  EXPECT_EQ(ReadMoveText({Ui{t->pc, 0, DisplayMode::Monochrome}, 0}, 0, "e"), "e4");
}

TEST(PointerShapes, FollowWhereThePointerIs) {
  struct Case {
    TextCell cell;
    PointerShape editor, whiteEntry, blackEntry;
  };
  using enum PointerShape;
  const Case cases[] = {
      {{20, 1}, Arrow, Enter, Enter},
      {{19, 46}, Enter, Enter, Enter},
      {{19, 45}, Hand, WhitePiece, BlackPiece},
      {{1, 1}, Hand, WhitePiece, BlackPiece},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cell.row) + "," + std::to_string(c.cell.col));
    EXPECT_EQ(EditorPointerShape(c.cell), c.editor);
    EXPECT_EQ(MoveTextPointerShape(c.cell, 0), c.whiteEntry);
    EXPECT_EQ(MoveTextPointerShape(c.cell, 1), c.blackEntry);
  }
}

TEST(PointerShapes, ReachTheDriverOnlyWithAMouse) {
  auto t = MakeScriptedPc("");
  const CursorShape before = t->pc.mouse().cursor();
  SetPointerShape(Ui{t->pc, 0}, PointerShape::Hand);
  EXPECT_EQ(t->pc.mouse().cursor(), before);
  for (PointerShape shape : {PointerShape::Hand, PointerShape::Arrow, PointerShape::BlackPiece}) {
    SetPointerShape(Ui{t->pc, 2}, shape);
    EXPECT_EQ(t->pc.mouse().cursor(), PointerImageOf(shape));
  }
  EXPECT_NE(PointerImageOf(PointerShape::Hand), PointerImageOf(PointerShape::Arrow));
}

}  // namespace
}  // namespace mdx
