/*
 * Drives the menus, the Yes/No dialog and the box routines with scripted keys and clicks, then
 * checks the answers and the screen cell by cell. Each test builds its own Rig. The menu and
 * dialog tests set the cursor before the call, and the dialog's position follows it. A widget that
 * gets an answer returns, and the model screen is read. One whose script runs out throws
 * InputExhausted, which stops it as it waits, so the test can read the last screen the backend
 * kept.
 */
#include "ui/widgets.h"

#include <gtest/gtest.h>

#include "ui/pc/error.h"
#include "ui_rig.h"

namespace mdx {
namespace {

using test::Rig;

// Items start 10 columns apart from column 3, so the seventh stands at column 63, with its left
// arrow at 62.
const MenuItems kMain =
    MakeMenu({"Quit", "File", "Edit", "Print", "Stats", "Utility", "DOS Shell"});
const MenuItems kEight = MakeMenu({"Quit", "One", "Two", "Three", "Four", "Five", "Six", "Last"});
const MenuItems kFour = MakeMenu({"Quit", "Options", "Board DB", "ASCII Cvt"});

// Joined to the item text at run time: inside one literal, \xAE followed by "Edit" would take the
// E and d as further hex digits.
constexpr char kLeftArrow = '\xAE';
constexpr char kRightArrow = '\xAF';

struct MenuCase {
  // Becomes the gtest case name, so it must be unique in the list and hold only letters, digits
  // and underscores.
  const char* name;
  // Points at a list with static storage, because the cases are kept until the tests run.
  const MenuItems* items;
  const char* script;
  // 0 both builds the PC without a mouse and tells the widget not to use one.
  int mouseFlag;
  bool mainMenu;
  const char* choice;
};

// The table runs as Cases/Menu, so the plain TEST(Menu, ...) tests below are a separate suite and
// don't use this fixture.
class Menu : public testing::TestWithParam<MenuCase> {};

TEST_P(Menu, Chooses) {
  const MenuCase& c = GetParam();
  Rig rig(c.script, c.mouseFlag != 0);
  rig.locate(24, 3);
  const std::string choice = c.mainMenu ? MAINMENU(Ui{rig.pc, c.mouseFlag}, *c.items)
                                        : MENUS7(Ui{rig.pc, c.mouseFlag}, *c.items);
  EXPECT_EQ(choice, c.choice);
  // An empty script shows that the choice came with the last event: had an earlier key or click
  // chosen, the later ones would be left over.
  EXPECT_EQ(rig.backend.remaining(), 0u);
  EXPECT_FALSE(rig.pc.mouse().visible());
}

const MenuItems kOne = MakeMenu({"Quit"});
const MenuItems kSameLetter = MakeMenu({"Quit", "Save", "Score"});
// Lower-case items tell apart the two ways to choose: Enter returns the item's first letter as
// shown ("m"), while a typed "u" matches "Utility" and returns "U".
const MenuItems kLower = MakeMenu({"quit", "more"});

// The item clicks fit (column + 3) / 10 rounded half to even: column 11 gives 1.4, item 1; 12
// gives 1.5 and 22 gives 2.5, both item 2; 63 gives 6.6, item 7. Column 2 gives 0.5, which rounds
// to 0, no item. Column 80 chooses nothing even with eight items. MAINMENU also answers clicks
// above the bar, EG on the left and EA further right, but not at column 40 or on rows 19 and 20;
// MENUS7 ignores such a click.
INSTANTIATE_TEST_SUITE_P(
    Cases, Menu,
    testing::Values(
        MenuCase{"OneItemArrowsStay", &kOne, "<Left><Right><Tab><Enter>", 1, false, "Q"},
        MenuCase{"EightRightToLast", &kEight,
                 "<Right><Right><Right><Right><Right><Right><Right><Enter>", 1, false, "L"},
        MenuCase{"EightRightWraps", &kEight,
                 "<Right><Right><Right><Right><Right><Right><Right><Right><Enter>", 1, false, "Q"},
        MenuCase{"EightLeftWraps", &kEight, "<Left><Enter>", 1, false, "L"},
        MenuCase{"TabAndShiftTab", &kFour, "<Tab><Tab><S-Tab><Enter>", 1, false, "O"},
        MenuCase{"DosShellEnter", &kMain, "<Left><Enter>", 1, true, "D"},
        MenuCase{"EnterAsShown", &kLower, "<Right><Enter>", 1, false, "m"},
        MenuCase{"LowerCaseLetter", &kMain, "u", 1, true, "U"},
        MenuCase{"UnknownLetterWaits", &kFour, "zx<Down><Esc>", 1, false, "Escape"},
        MenuCase{"SameLetterTwice", &kSameLetter, "s", 1, false, "S"},
        MenuCase{"ClickItemTwo", &kMain, "<Click 24,13>", 1, true, "F"},
        MenuCase{"ClickHalfGoesEven12", &kMain, "<Click 24,12>", 1, true, "F"},
        MenuCase{"ClickHalfGoesEven22", &kMain, "<Click 24,22>", 1, true, "F"},
        MenuCase{"ClickItemOneEnd", &kMain, "<Click 24,11>", 1, true, "Q"},
        MenuCase{"ClickRightButton", &kMain, "<RClick 24,63>", 1, false, "D"},
        MenuCase{"ClickColumn2", &kMain, "<Click 24,2><Esc>", 1, false, "Escape"},
        MenuCase{"ClickColumn80", &kEight, "<Click 24,80><Esc>", 1, false, "Escape"},
        MenuCase{"ClickUnfilled", &kFour, "<Click 24,45><Click 24,51><Esc>", 1, false, "Escape"},
        MenuCase{"ClickOtherRow", &kFour, "<Click 23,13><Click 5,10><Esc>", 1, false, "Escape"},
        MenuCase{"NoMouseNoClicks", &kFour, "<Click 24,13><Enter>", 0, false, "Q"},
        MenuCase{"MainEG", &kMain, "<Click 5,10>", 1, true, "EG"},
        MenuCase{"MainEGEdge", &kMain, "<Click 18,17>", 1, true, "EG"},
        MenuCase{"MainEA", &kMain, "<Click 5,30>", 1, true, "EA"},
        MenuCase{"MainEAEdge", &kMain, "<Click 1,39>", 1, true, "EA"},
        MenuCase{"MainIgnored", &kMain, "<Click 5,50><Click 19,5><Click 20,10><Click 5,40><Esc>", 1,
                 true, "Escape"}),
    [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// Left from the first item wraps to "DOS Shell", and the script ends there. The right arrow takes
// the blank after the first word, so moving it overwrites no letter.
TEST(Menu, DrawsTheBarAndArrowsAroundTheFirstWord) {
  Rig rig("<Left>");
  rig.locate(24, 3);
  rig.pc.screen().put(24, 70, 'x');  // the bar's row is cleared first
  EXPECT_THROW(MAINMENU(Ui{rig.pc, 1}, kMain), InputExhausted);
  const std::string row = rig.backend.lastScreen().rowText(24);
  EXPECT_EQ(row[61], kLeftArrow);   // column 62
  EXPECT_EQ(row[65], kRightArrow);  // column 66: "DOS" only
  EXPECT_EQ(row.substr(62, 3), "DOS");
  EXPECT_EQ(row.substr(66, 5), "Shell");
  EXPECT_EQ(row.substr(0, 15), "  Quit      Fil");
  EXPECT_EQ(row.substr(71), std::string(9, ' '));
  EXPECT_EQ(rig.text(24, 1, 2), "  ");  // the first item's arrows are gone
  EXPECT_EQ(rig.text(24, 7, 1), " ");
  EXPECT_TRUE(rig.backend.pointerShown);
}

// With the eighth item at column 73, its arrows fall on 72 and 77. The second half lets the menu
// return and checks that the arrows were erased from the bar it leaves behind.
TEST(Menu, EighthItemAtColumn73AndTheBarLeftWithoutArrows) {
  Rig rig("<Left>");
  rig.locate(24, 3);
  EXPECT_THROW(MENUS7(Ui{rig.pc, 1}, kEight), InputExhausted);
  EXPECT_EQ(rig.shown(24, 72, 6), std::string(1, kLeftArrow) + "Last" + kRightArrow);

  Rig done("<Right><Enter>");
  done.locate(24, 3);
  EXPECT_EQ(MENUS7(Ui{done.pc, 1}, kEight), "O");
  EXPECT_EQ(done.text(24, 1, 20), "  Quit      One     ");
}

// The four cells are Quit's arrows at columns 2 and 7, now blank, and Edit's at 22 and 27. The
// pair around File, passed on the way, must be gone too.
TEST(Menu, ArrowKeysChangeOnlyTheArrowCells) {
  Rig rig("<Right><Right>");
  rig.locate(24, 3);
  EXPECT_THROW(MAINMENU(Ui{rig.pc, 1}, kMain), InputExhausted);
  // Must stop the test on failure, since the frame indexes below would run out of range.
  ASSERT_GE(rig.backend.frames.size(), 2u);
  // From the first look (arrows around Quit) to the last (around Edit).
  EXPECT_EQ(rig.changedCells(0, rig.backend.frames.size() - 1), 4);
  EXPECT_EQ(rig.shown(24, 22, 6), std::string(1, kLeftArrow) + "Edit" + kRightArrow);
}

struct ButtonsCase {
  const char* script;
  const char* answer;
};

class Buttons : public testing::TestWithParam<ButtonsCase> {};

TEST_P(Buttons, Answers) {
  Rig rig(GetParam().script);
  rig.locate(20, 25);
  std::string answer;
  BUTTONS(Ui{rig.pc, 1}, answer, "Quit (Yes/No)?");
  EXPECT_EQ(answer, GetParam().answer);
  EXPECT_EQ(rig.backend.remaining(), 0u);
}

// Tab moves between the two buttons and comes round again, Esc means No, and a typed y or n
// answers at once whichever button is marked. In the last case the clicks at columns 32 and 39,
// the cells just right of the words, and on row 21 must be passed over; the empty-script check
// catches a click that answers too soon.
INSTANTIATE_TEST_SUITE_P(
    Keys, Buttons,
    testing::Values(ButtonsCase{"<Enter>", "Y"}, ButtonsCase{"<Tab><Enter>", "N"},
                    ButtonsCase{"<Tab><Tab><Enter>", "Y"}, ButtonsCase{"<Esc>", "N"},
                    ButtonsCase{"n", "N"}, ButtonsCase{"<Tab>y", "Y"},
                    ButtonsCase{"<Right><Left>q<Enter>", "Y"}, ButtonsCase{"<Click 23,30>", "Y"},
                    ButtonsCase{"<Click 23,38>", "N"},
                    ButtonsCase{"<Click 23,32><Click 23,39><Click 21,30><Tab><Enter>", "N"}));

TEST(Buttons, LaysOutTheDialogAndChimes) {
  Rig rig("<Tab>");
  rig.locate(20, 25);
  std::string answer;
  EXPECT_THROW(BUTTONS(Ui{rig.pc, 1}, answer, "Quit?"), InputExhausted);
  // Frame 25..42 on rows 20..25; Yes 27..33, No 35..40 on rows 22..24.
  EXPECT_EQ(rig.shown(20, 24, 20),
            " \xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB ");
  EXPECT_EQ(rig.shown(21, 25, 7), "\xBAQuit? ");
  EXPECT_EQ(rig.shown(21, 42, 1), "\xBA");
  EXPECT_EQ(rig.shown(22, 27, 14), "\xDA\xC4\xC4\xC4\xC4\xC4\xBF \xDA\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(rig.shown(23, 27, 14), "\xB3 Yes \xB3 \xB3<No>\xB3");  // Tab moved the markers
  EXPECT_EQ(rig.shown(24, 27, 14), "\xC0\xC4\xC4\xC4\xC4\xC4\xD9 \xC0\xC4\xC4\xC4\xC4\xD9");
  EXPECT_EQ(rig.shown(25, 25, 18),
            "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
  // The rig records the frequencies in order and drops the durations.
  EXPECT_EQ(rig.backend.tones, (std::vector<int>{283, 227, 485, 334, 168}));

  // This rig has a mouse, so it is the 0 in Ui that keeps the pointer hidden. It also shows Yes
  // marked before any key.
  Rig first("");
  first.locate(20, 25);
  EXPECT_THROW(BUTTONS(Ui{first.pc, 0}, answer, "Quit?"), InputExhausted);
  EXPECT_EQ(first.shown(23, 27, 14), "\xB3<Yes>\xB3 \xB3 No \xB3");
  EXPECT_FALSE(first.backend.pointerShown);
}

// The dialog is six rows high, so row 20 is the lowest top that fits 25 rows. From row 21 the call
// returns at once: no tones, the "y" left unread and the caller's answer unchanged.
TEST(Buttons, BelowRow20DrawsNothingAndKeepsTheAnswer) {
  Rig rig("y");
  rig.locate(21, 25);
  std::string answer = "x";
  BUTTONS(Ui{rig.pc, 1}, answer, "Quit?");
  EXPECT_EQ(answer, "x");
  for (int r = 20; r <= 25; ++r) EXPECT_EQ(rig.text(r, 1, 80), std::string(80, ' '));
  EXPECT_TRUE(rig.backend.tones.empty());
  EXPECT_EQ(rig.backend.remaining(), 1u);
}

// 70 characters need a frame 73 columns wide, which from column 25 would end at 97; it is moved
// left to 8..80.
TEST(Buttons, ALongQuestionMovesLeft) {
  Rig rig("<Enter>");
  rig.locate(2, 25);
  std::string answer;
  const std::string question(70, 'q');
  BUTTONS(Ui{rig.pc, 1}, answer, question);
  EXPECT_EQ(rig.text(2, 7, 2), " \xC9");  // left edge at column 8
  EXPECT_EQ(rig.text(2, 80, 1), "\xBB");  // right edge at column 80
  EXPECT_EQ(rig.text(3, 9, 70), question);
}

// The coordinates are passed by reference and come back changed, so they must be variables and are
// set again before each call. Swapping comes before clamping: 30 and 0 become 0 and 30, then 1 and
// 25.
TEST(Box2, NormalisesTheCallersCoordinates) {
  Rig rig("");
  int left = 60, right = 10, top = 30, bottom = 0;  // swapped, and off the screen once swapped
  BOX2(rig.pc, left, right, top, bottom, 1);
  EXPECT_EQ(left, 10);
  EXPECT_EQ(right, 60);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(bottom, 25);
  EXPECT_EQ(rig.text(1, 10, 1), "\xDA");
  EXPECT_EQ(rig.text(1, 60, 1), "\xBF");
  EXPECT_EQ(rig.text(25, 10, 1), "\xC0");
  EXPECT_EQ(rig.text(25, 60, 1), "\xD9");
  EXPECT_EQ(rig.text(12, 9, 53), " \xB3" + std::string(49, ' ') + "\xB3 ");

  // Style 0 draws no frame, and row 2 comes out blank because the sides of the first box, at
  // columns 10 and 60, are cleared with it.
  left = -5, right = 100, top = 3, bottom = 2;
  BOX2(rig.pc, left, right, top, bottom, 0);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 80);
  EXPECT_EQ(top, 2);
  EXPECT_EQ(bottom, 3);
  EXPECT_EQ(rig.text(2, 1, 80), std::string(80, ' '));
}

// Columns 5..70 are 66 cells, which leaves 4 x's on the left and 10 on the right of each cleared
// row.
TEST(Box2, StyleZeroClearsOnlyTheRectangle) {
  Rig rig("");
  for (int r = 19; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) rig.pc.screen().put(r, c, 'x');
  int left = 5, right = 70, top = 20, bottom = 25;
  BOX2(rig.pc, left, right, top, bottom, 0);
  EXPECT_EQ(rig.text(19, 1, 80), std::string(80, 'x'));
  for (int r = 20; r <= 25; ++r)
    EXPECT_EQ(rig.text(r, 1, 80), "xxxx" + std::string(66, ' ') + std::string(10, 'x'));
}

// When two edges share cells, the later one stays: the bottom corners on a single row, the
// right-hand corners in a single column.
TEST(Box2, FramesOfOneRowOrOneColumn) {
  Rig rig("");
  int left = 3, right = 6, top = 4, bottom = 4;
  BOX2(rig.pc, left, right, top, bottom, 2);
  EXPECT_EQ(rig.text(4, 3, 4), "\xC8\xCD\xCD\xBC");  // the bottom line overwrites the top
  left = 9, right = 9, top = 2, bottom = 4;
  BOX2(rig.pc, left, right, top, bottom, 1);
  EXPECT_EQ(rig.text(2, 9, 1), "\xBF");
  EXPECT_EQ(rig.text(3, 9, 1), "\xB3");
  EXPECT_EQ(rig.text(4, 9, 1), "\xD9");
}

// BOX leaves its colours set on the screen after it returns, so later output uses them too.
TEST(Box, SetsTheColoursAndDrawsADoubleFrame) {
  Rig rig("");
  int left = 1, right = 80, top = 1, bottom = 3;
  BOX(rig.pc, left, right, top, bottom, 14, 1);
  EXPECT_EQ(rig.pc.screen().fg(), 14);
  EXPECT_EQ(rig.pc.screen().bg(), 1);
  EXPECT_EQ(rig.text(1, 1, 2), "\xC9\xCD");
  EXPECT_EQ(rig.text(2, 80, 1), "\xBA");
  EXPECT_EQ(rig.text(3, 79, 2), "\xCD\xBC");
  EXPECT_EQ(rig.pc.screen().at(2, 40).bg, 1);  // the inside is cleared in the new colours
}

}  // namespace
}  // namespace mdx
