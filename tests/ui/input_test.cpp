/*
 * Tests the input routines on a simulated PC: single keys, polling and waiting for keys or mouse
 * presses, the conversion of mouse positions to text cells, the pause prompts and the small text
 * field of GETSTR. Input arrives either from a key script, whose events are taken as the code
 * looks for input, or is pushed straight into the keyboard and mouse when a test needs both
 * present at once. When a script runs dry, a waiting routine throws InputExhausted, which lets a
 * test stop in the middle of an input and look at the screen.
 */
#include "ui/input.h"

#include <gtest/gtest.h>

#include "ui/pc/error.h"
#include "ui_rig.h"

namespace mdx {
namespace {

using test::Rig;

// A key without a character comes back as two: a zero and its scan code, 75 ("K") for Left and 59
// (";") for F1. The expected strings are given a length because a zero would otherwise end them at
// once.
TEST(OneKey, ReturnsTheKeyStringAndIgnoresTheMouse) {
  Rig rig("<Left>a<Click 1,1><F1>");
  EXPECT_EQ(ONEKEY(rig.pc), std::string("\0K", 2));
  EXPECT_EQ(ONEKEY(rig.pc), "a");
  EXPECT_EQ(ONEKEY(rig.pc), std::string("\0;", 2));
  EXPECT_FALSE(rig.backend.pointerShown);
}

// `expected` is a std::string so that it can hold the single zero character expected for <Left>;
// here the scan code is not returned.
struct OneKey2Case {
  const char* script;
  int mouseFlag;
  std::string expected;
};

class OneKey2 : public testing::TestWithParam<OneKey2Case> {};

TEST_P(OneKey2, ReturnsOneCharacter) {
  const OneKey2Case& c = GetParam();
  Rig rig(c.script, c.mouseFlag != 0);
  rig.locate(25, 1);
  // Puts known letters under the clicks: "(" is in column 1, so "B" is in column 2 and "r" in
  // column 4.
  rig.pc.screen().print("(B)reak or ");
  EXPECT_EQ(ONEKEY2(Ui{rig.pc, c.mouseFlag}), c.expected);
  EXPECT_EQ(rig.backend.pointerShown, c.mouseFlag != 0);
  EXPECT_FALSE(rig.pc.mouse().visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneKey2,
    testing::Values(OneKey2Case{"<Left>", 1, std::string(1, '\0')}, OneKey2Case{"x", 1, "x"},
                    OneKey2Case{"<Click 25,2>", 1, "B"},  // the letter under the pointer
                    OneKey2Case{"<RClick 25,4>", 1, "r"},
                    OneKey2Case{"<Click 10,40>", 1, " "},    // an empty cell
                    OneKey2Case{"<Click 25,2>x", 0, "x"}));  // no mouse: the click is ignored

// ONEKEY2 without the mouse uses the click up, so a later poll with the mouse on finds no press.
// PollKeyMouse with the flag off behaves differently and leaves the counts, as a test below shows.
TEST(Input, WithoutTheMouseFlagAClickIsDroppedNotKeptForLater) {
  Rig rig("<Click 25,2>x");
  EXPECT_EQ(ONEKEY2(Ui{rig.pc, 0}), "x");
  EXPECT_FALSE(PollKeyMouse(Ui{rig.pc, 1}).click());
}

// The presses are counted, not just noted: two on the right button give 2. The second poll finds
// nothing left, with scan code 0 standing for no key.
TEST(Input, PollReportsAKeyAndAClickTogetherAndResetsTheCounts) {
  Rig rig("");
  rig.pc.keyboard().push({'a', 30});
  rig.pc.mouse().press(MouseButton::Left);
  rig.pc.mouse().press(MouseButton::Right);
  rig.pc.mouse().press(MouseButton::Right);
  const KeyMouse both = PollKeyMouse(Ui{rig.pc, 1});
  EXPECT_EQ(both.character, 'a');
  EXPECT_EQ(both.scan, 30);
  EXPECT_EQ(both.leftPresses, 1);
  EXPECT_EQ(both.rightPresses, 2);
  const KeyMouse none = PollKeyMouse(Ui{rig.pc, 1});
  EXPECT_EQ(none.scan, 0);
  EXPECT_FALSE(none.click());
}

// A press is counted once and stays counted until polled, while the button state follows the
// script: down after the first look, up after the second.
TEST(Input, ButtonsAreTheStateNotTheCounts) {
  Rig rig("<LDown 3,4><LUp>");
  rig.pc.lookInput();
  EXPECT_EQ(GetMouseButtons(rig.pc).left, 1);
  EXPECT_EQ(GetMouseButtons(rig.pc).right, 0);
  EXPECT_EQ(PollKeyMouse(Ui{rig.pc, 1}).leftPresses, 1);
  rig.pc.lookInput();
  EXPECT_EQ(GetMouseButtons(rig.pc).left, 0);
}

TEST(Input, PollWithoutTheMouseFlagLeavesTheCounts) {
  Rig rig("");
  rig.pc.mouse().press(MouseButton::Left);
  EXPECT_FALSE(PollKeyMouse(Ui{rig.pc, 0}).click());
  EXPECT_EQ(PollKeyMouse(Ui{rig.pc, 1}).leftPresses, 1);
}

// With a key and a press both waiting, the first call returns the key alone and the press is kept
// for the next call. A third call has nothing to return and must throw instead of waiting for
// ever.
TEST(Input, WaitsTakeAKeyBeforeAClickAndEndWithTheScript) {
  Rig rig("");
  rig.pc.keyboard().push({13, 28});
  rig.pc.mouse().press(MouseButton::Left);
  const KeyMouse key = WaitKeyMouse(Ui{rig.pc, 1});
  EXPECT_EQ(key.character, 13);
  EXPECT_FALSE(key.click());
  EXPECT_EQ(WaitKeyMouse(Ui{rig.pc, 1}).leftPresses, 1);
  EXPECT_THROW(WaitKeyMouse(Ui{rig.pc, 1}), InputExhausted);
  EXPECT_THROW(ONEKEY(rig.pc), InputExhausted);
}

struct MmtextCase {
  int mode, x, y, row, col;
};

class Mmtext : public testing::TestWithParam<MmtextCase> {};

// MMTEXT converts in place: `row` goes in holding the pixel y and `col` the pixel x, and they come
// out as a cell counted from 1.
TEST_P(Mmtext, ConvertsByTheVideoMode) {
  const MmtextCase& c = GetParam();
  Rig rig("");
  rig.pc.setVideoMode(c.mode);
  int row = c.y, col = c.x;
  MMTEXT(rig.pc, row, col);
  EXPECT_EQ(row, c.row);
  EXPECT_EQ(col, c.col);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Mmtext,
    testing::Values(MmtextCase{3, 100, 100, 13, 13}, MmtextCase{3, 639, 199, 25, 80},
                    MmtextCase{16, 100, 100, 8, 13}, MmtextCase{16, 0, 349, 25, 1},
                    MmtextCase{4, 100, 100, 13, 7}, MmtextCase{12, 0, 479, 25, 1},
                    MmtextCase{12, 8, 192, 11, 2},
                    MmtextCase{9, 100, 50, 50, 100}));  // unknown mode

TEST(Input, MouseCellIsTheCellUnderThePointer) {
  Rig rig("<Move 17,42>");
  rig.pc.lookInput();
  const TextCell cell = MouseCell(rig.pc);
  EXPECT_EQ(cell.row, 17);
  EXPECT_EQ(cell.col, 42);
}

TEST(Input, ReadScreenCharOutsideTheScreenIsABlank) {
  Rig rig("");
  rig.pc.screen().put(1, 80, 'z');
  EXPECT_EQ(ReadScreenChar(rig.pc, 1, 80), 'z');
  EXPECT_EQ(ReadScreenChar(rig.pc, 1, 81), ' ');
  EXPECT_EQ(ReadScreenChar(rig.pc, 0, 5), ' ');
}

// The click lands where the prompt is about to be written, so "P" comes back only if the prompt is
// on the screen before the click is read.
TEST(Pause, WritesItsPromptAtTheCursor) {
  struct Case {
    int mouseFlag;
    std::string prompt;
    std::string key;  // a click on the prompt's P counts only with the mouse
  };
  for (const Case& c : {Case{0, "Press any key to continue", "k"},
                        Case{2, "Press any key or click a mouse button to continue", "P"}}) {
    Rig rig("<Click 22,5>k");
    rig.locate(22, 5);
    const std::string key = PAUSE2(Ui{rig.pc, c.mouseFlag});
    EXPECT_EQ(rig.text(22, 5, static_cast<int>(c.prompt.size()) + 1), c.prompt + " ");
    EXPECT_EQ(rig.text(22, 1, 4), "    ");
    EXPECT_EQ(key, c.key);
  }
  Rig rig("q");
  rig.locate(25, 1);
  EXPECT_EQ(PAUSE(rig.pc), "q");
  EXPECT_EQ(rig.text(25, 1, 27), " Press any key to continue ");
}

// After a message that leaves too little of its row, the prompt starts the next row of the
// window whole; on the window's last row there is no next row and it goes on as before.
TEST(Pause, APromptThatWouldRunPastColumn80StartsTheNextRow) {
  // 34 characters, so the cursor stands in column 35 and the prompt of 49 would end in column 83.
  const std::string message = "A .EDT file is a document's copy! ";
  const std::string prompt = "Press any key or click a mouse button to continue";
  Rig rig("k");
  rig.pc.screen().setWindow(20, 25);
  rig.locate(20, 1);
  rig.pc.screen().print(message);
  PAUSE2(Ui{rig.pc, 2});
  EXPECT_EQ(rig.text(20, 1, 80), message + std::string(80 - message.size(), ' '));
  EXPECT_EQ(rig.text(21, 1, static_cast<int>(prompt.size())), prompt);

  Rig fits("k");
  fits.locate(20, 31);  // 31 + 49 - 1 = 79: the prompt stays on its row
  PAUSE2(Ui{fits.pc, 2});
  EXPECT_EQ(fits.text(20, 31, static_cast<int>(prompt.size())), prompt);
}

struct GetstrCase {
  const char* initial;
  const char* script;
  const char* expected;
  const char* shown;  // the field's row from its start, as left on the screen
};

class Getstr : public testing::TestWithParam<GetstrCase> {};

// The expected field usually ends in at least one blank, which shows that the mark and any deleted
// characters were wiped. The cells left of column 10 must stay blank even after a Backspace too
// many.
TEST_P(Getstr, TypesAText) {
  const GetstrCase& c = GetParam();
  Rig rig(c.script);
  rig.locate(22, 10);
  std::string text = c.initial;
  GETSTR(rig.pc, text);
  EXPECT_EQ(text, c.expected);
  const std::string shown = c.shown;
  EXPECT_EQ(rig.text(22, 10, static_cast<int>(shown.size())), shown);
  EXPECT_EQ(rig.text(22, 1, 9), std::string(9, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Getstr,
    testing::Values(GetstrCase{"", "<Enter>", "", "   "}, GetstrCase{"", "45<Enter>", "45", "45  "},
                    GetstrCase{"1", "<BS>2<Enter>", "2", "2  "},
                    GetstrCase{"1", "<BS><BS>3<Enter>", "3", "3  "},
                    GetstrCase{"", "<Esc><Left>a<Tab>b<Enter>", "ab", "ab "},
                    GetstrCase{"", "abc<BS><BS><BS><BS>d<Enter>", "d", "d   "}));

TEST(Getstr, KeepsTheMarkAtTheFieldStartOnBackspace) {
  Rig rig("<BS><BS>");
  rig.locate(22, 10);
  std::string text = "1";
  EXPECT_THROW(GETSTR(rig.pc, text), InputExhausted);
  EXPECT_EQ(rig.shown(22, 9, 3), " _ ");
}

// The field starts two cells from the edge, so "c" falls on the next row. Going back, three
// Backspaces empty the text across the row break and the fourth must do nothing, or it would wipe
// the label.
TEST(Getstr, ContinuesOnTheNextRowAndBacksUpAcrossIt) {
  Rig rig("abc<Enter>");
  rig.locate(21, 79);
  std::string text;
  GETSTR(rig.pc, text);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(rig.text(21, 79, 2), "ab");
  EXPECT_EQ(rig.text(22, 1, 2), "c ");

  Rig back("abc<BS><BS><BS><BS>x<Enter>");
  back.locate(21, 79);
  back.pc.screen().put(21, 78, '=');  // a label left of the field stays
  text.clear();
  GETSTR(back.pc, text);
  EXPECT_EQ(text, "x");
  EXPECT_EQ(back.text(21, 78, 3), "=x ");
  EXPECT_EQ(back.text(22, 1, 2), "  ");
}

}  // namespace
}  // namespace mdx
