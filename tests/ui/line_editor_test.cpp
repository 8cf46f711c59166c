/*
 * Tests the one-line editor EDITLIN2 on a simulated PC driven by key scripts. It returns the
 * edited text together with a marker that names the key that ended the edit, and the tests compare
 * both with what is left on the screen. Editing starts in insert mode with the cursor after the
 * initial text. An edit also ends by itself when the text fills the field up to column 79, so some
 * scripts need no closing key.
 */
#include "ui/line_editor.h"

#include <gtest/gtest.h>

#include "ui/pc/error.h"
#include "ui_rig.h"

namespace mdx {
namespace {

using test::Rig;

constexpr char kInsertMark = '\xB1';

// Text and marker are separate so that a typed "Q" cannot be taken for Esc: Esc gives the marker
// "Q", F1 gives "F1", and Enter leaves it empty. The text typed so far is returned in all three
// cases.
struct EditCase {
  const char* initial;
  int column;
  const char* script;
  const char* text;
  const char* marker;
  const char* shown;  // the field from its start after the edit
};

class LineEdit : public testing::TestWithParam<EditCase> {};

TEST_P(LineEdit, EditsTheLine) {
  const EditCase& c = GetParam();
  Rig rig(c.script);
  rig.locate(21, c.column);
  const LineEditResult result = EDITLIN2(rig.pc, c.initial);
  EXPECT_EQ(result.text, c.text);
  EXPECT_EQ(result.marker, c.marker);
  const std::string shown = c.shown;
  EXPECT_EQ(rig.text(21, c.column, static_cast<int>(shown.size())), shown);
  // Matters most for the cases that end by themselves: from column 75 the fifth character must
  // finish the edit, with no further key asked for.
  EXPECT_EQ(rig.backend.remaining(), 0u);  // every key was read, none more
}

// Cells that Right passes over beyond the text do not become part of it: "AB", two Rights and C
// show "AB  C" but return "ABC". Blanks at the end of the initial text are dropped from the
// result. From column 77 three cells remain, so one held character and "xy" fill the field
// although they take five bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineEdit,
    testing::Values(EditCase{"GAMES", 24, "1<Enter>", "GAMES1", "", "GAMES1 "},
                    EditCase{"ABC", 10, "<Home>X<Enter>", "XABC", "", "XABC "},
                    EditCase{"ABC", 10, "<Insert><Home>X<Enter>", "XBC", "", "XBC "},
                    EditCase{"ABC", 10, "<Home><BS><Enter>", "ABC", "", "ABC "},
                    EditCase{"ABC", 10, "<BS><Enter>", "AB", "", "AB  "},
                    EditCase{"ABC", 10, "<Left><BS><Enter>", "AC", "", "AC  "},
                    EditCase{"ABC", 10, "<Home><Del><Enter>", "BC", "", "BC  "},
                    EditCase{"ABC", 10, "<Home><Del><Del><End>X<Enter>", "CX", "", "CX  "},
                    EditCase{"", 10, "AB<Esc>", "AB", "Q", "AB "},
                    EditCase{"GAME", 10, "<F1>", "GAME", "F1", "GAME "},
                    EditCase{"AB  ", 10, "<Enter>", "AB", "", "AB  "},
                    EditCase{"", 10, "ABQ<Enter>", "ABQ", "", "ABQ "},  // a typed Q is text
                    EditCase{"", 10, "F1<Enter>", "F1", "", "F1 "},
                    EditCase{"AB", 10, "<Left><Left><Left><Home><Left>X<Enter>", "XAB", "", "XAB "},
                    EditCase{"AB", 10, "<Right><Right>C<Enter>", "ABC", "", "AB  C "},
                    EditCase{"AB", 10, "<Insert><End>C<Left>D<Enter>", "ABD", "", "ABD "},
                    EditCase{"", 75, "abcde", "abcde", "", "abcde"},  // full: ends by itself
                    EditCase{"abc", 75, "<Home>xy", "xyabc", "", "xyabc"},
                    EditCase{"", 70,
                             "<Right><Right><Right><Right><Right><Right><Right><Right><Right>"
                             "<Right><Right><Right>z<Enter>",
                             "z", "", "          z"},  // Right stops at column 80
                    // A held name's escape is one character in one cell: shown as "?",
                    // kept whole, deleted whole.
                    EditCase{"\x01\xc5\x82odz/", 10, "<Enter>", "\x01\xc5\x82odz/", "", "?odz/ "},
                    EditCase{"\x01\xc5\x82odz/", 10, "<Home><Del><Enter>", "odz/", "", "odz/  "},
                    EditCase{"a\x01\xc5\x82", 10, "<BS>b<Enter>", "ab", "", "ab "},
                    EditCase{"a\x01\xc5\x82"
                             "b",
                             10, "<Left>c<Enter>",
                             "a\x01\xc5\x82"
                             "cb",
                             "", "a?cb "},
                    EditCase{"", 10, "<C-a><C-b>x<Enter>", "x", "", "x "},  // never a marker
                    EditCase{"\x01\xc5\x82", 77, "xy", "\x01\xc5\x82xy", "", "?xy"}));

// The empty script stops the edit at its first wait: "GAMES" fills columns 24 to 28 and the mark
// stands in 29. In overwrite mode after Home the mark covers the "G", and column 29 must be blank
// again.
TEST(LineEdit, ShowsTheMarkAfterTheTextAndTheOverwriteMark) {
  Rig rig("");
  rig.locate(21, 24);
  EXPECT_THROW(EDITLIN2(rig.pc, "GAMES"), InputExhausted);
  EXPECT_EQ(rig.shown(21, 23, 7), std::string(" GAMES") + kInsertMark);

  Rig over("<Insert><Home>");
  over.locate(21, 24);
  EXPECT_THROW(EDITLIN2(over.pc, "GAMES"), InputExhausted);
  EXPECT_EQ(over.shown(21, 24, 6), "_AMES ");
}

// The euro sign has no byte in code page 437: it is refused with a beep, never typed as
// something else or dropped unnoticed.
TEST(LineEdit, ACharacterCodePage437LacksIsRefusedWithABeep) {
  struct Beeping : test::RigBackend {
    using RigBackend::RigBackend;
    void beep() override { ++beeps; }
    int beeps = 0;
  };
  // The euro sign is three bytes in the script but a single key, so exactly one beep is expected,
  // and the characters on both sides of it are still typed.
  Beeping backend(ParseKeyScript("5\xE2\x82\xAC now<Enter>"));
  Pc pc(backend, std::make_unique<MemoryFileSystem>(), test::RigOptions(true));
  pc.screen().locate(21, 10);
  EXPECT_EQ(EDITLIN2(pc, "").text, "5 now");
  EXPECT_EQ(backend.beeps, 1);
}

// The cursor starts in column 11 and its mark crosses the "#" in column 12, so the editor has to
// put back what each cell held before moving on. The result must still be "A", without the "#".
TEST(LineEdit, KeepsWhatTheCursorPassedOver) {
  Rig rig("<Right><Right><Right><Enter>");
  rig.locate(21, 10);
  rig.pc.screen().put(21, 12, '#');  // a cell beyond the text, not part of it
  const LineEditResult result = EDITLIN2(rig.pc, "A");
  EXPECT_EQ(result.text, "A");
  EXPECT_EQ(rig.text(21, 10, 4), "A # ");
}

}  // namespace
}  // namespace mdx
