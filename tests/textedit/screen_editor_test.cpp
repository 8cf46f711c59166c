/*
 * Runs SCRNEDIT on a simulated PC that is fed a key script, then compares the returned text, the
 * screen rows, the cursor mark and the beeps with a table of cases. Each table case is edited
 * twice from the same start: once with Enter appended, to get the result and the final rows, and
 * once without it, so that the script runs dry and the mark is still on the screen. EditRun sets
 * up the machine, runs the editor in its constructor and leaves the outcome in its fields. It also
 * checks that the rows above the text came through unchanged.
 */
#include "textedit/screen_editor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/pc/error.h"
#include "ui/ui_rig.h"

namespace mdx {
namespace {

// The mark of insert mode; overwrite mode shows an underscore instead, so reading the cell under
// the cursor tells both the position and the mode.
constexpr char kInsertMark = '\xB1';

// The count must not be negative: the cast would turn it into a huge size.
std::string W(char c, int n) { return std::string(static_cast<size_t>(n), c); }
// Repeats a whole key name, not a character. From column 1, 79 presses of Right reach column 80,
// so Times("<Right>", 80) tests the step that wraps to column 1.
std::string Times(const std::string& keys, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += keys;
  return out;
}

// A refused key leaves text, rows and cursor as they were, so counting the beeps is how a case
// tells a refusal from a key that was silently ignored.
class BeepingBackend : public test::RigBackend {
 public:
  explicit BeepingBackend(std::vector<ScriptEvent> events) : RigBackend(std::move(events)) {}
  void beep() override { ++beeps; }
  int beeps = 0;
};

// SCRNEDIT run from a row with a key script; the rows above it hold a pattern that must
// stay as it was.
struct EditRun {
  // The whole edit happens during construction, so the fields are final once the object exists.
  // The mouse flag of 2 passed in Ui matters to the click cases, which expect the editor to act on
  // the mouse.
  EditRun(const std::string& text, int row, const std::string& script)
      : backend(ParseKeyScript(script)),
        pc(backend, std::make_unique<MemoryFileSystem>(), test::RigOptions(true)) {
    for (int r = 1; r < row; ++r) WriteAbove(r);
    // The editor takes its first row from the cursor, so this must come after the pattern rows,
    // whose printing moves the cursor.
    pc.screen().locate(row, 1);
    // A script without Enter ends in InputExhausted, thrown out of SCRNEDIT. It is caught here so
    // that the screen can be examined as it stood while the editor waited for its next key;
    // `result` then stays empty and `ended` false.
    try {
      result = SCRNEDIT(Ui{pc, 2}, text);
      ended = true;
    } catch (const InputExhausted&) {
    }
    // Checked after either ending, so a scroll or a stray write above the text fails the test even
    // when the edit was cut short.
    for (int r = 1; r < row; ++r) EXPECT_EQ(pc.screen().rowText(r), Pattern(r)) << "row " << r;
  }
  // Each row gets a letter of its own, row 1 "B" up to row 24 "Y", so a row that moved by one is
  // noticed as well as one that was erased.
  static std::string Pattern(int r) { return W(static_cast<char>('A' + r), 80); }
  // Fills all 80 columns, but prints just 79 characters and puts the last one straight into its
  // cell, so that the print itself does not reach the edge of the row.
  void WriteAbove(int r) {
    pc.screen().locate(r, 1);
    pc.screen().print(Pattern(r).substr(0, 79));
    pc.screen().put(r, 80, static_cast<uint8_t>('A' + r));
  }
  std::string row(int r) const { return pc.screen().rowText(r); }

  // Declared before `pc`, which is constructed with a reference to it; members are built in the
  // order of declaration, so the two must not be swapped.
  BeepingBackend backend;
  Pc pc;
  std::string result;
  bool ended = false;
};

// Two rows from row 24: a40 b30 and a blank (72 characters), then "cccccccccc ddd".
const std::string kA40 = W('a', 40), kB30 = W('b', 30);
// The first ten-letter word would end in column 82 (72 + 10), so the layout starts it on row 25.
// Shortening either row by a few letters makes it fit, which the reflow cases use: with five a's
// deleted, 67 + 10 = 77 and the blank makes 78, while "ddd" would need 81 and stays below.
const std::string kTwoRows = kA40 + " " + kB30 + " cccccccccc ddd";
const std::string kRow24 = kA40 + " " + kB30 + " ";

// Words of nine letters, eight to a full row of 80 columns (the eighth word's blank in
// column 80).
std::string Nines(int from, int count) {
  // Each word carries its blank, the last one too, so a count of 8 is exactly 80 characters. The
  // editor drops that final blank from its result, which is why the expected results end in
  // W(letter, 9).
  std::string text;
  for (int i = from; i < from + count; ++i) text += W(static_cast<char>('a' + i % 26), 9) + " ";
  return text;
}

// The cases fill this by position, so the order of the fields matters. The last two have defaults
// and may be left out, but a case that sets `beeps` has to write `insert` as well.
struct Case {
  const char* what;
  std::string text;
  int row;
  std::string keys;
  // No entry may be longer than 80 characters, since the check pads it by 80 minus its length.
  // Trailing blanks make no difference, so a row that lost its final blank is told apart by
  // `result`, not here.
  std::vector<std::string> rows;  // rows `row`.. as shown after the keys (the rest blank)
  int cursorRow, cursorCol;       // where the mark stands after the keys
  // The full text, including what lies below row 25: twenty words from row 24 show sixteen, and
  // all twenty are still expected back.
  std::string result;             // after Enter
  // The mode at the end of the keys. An edit starts in overwrite mode, so a single <Insert> among
  // the keys makes this true.
  bool insert = false;
  int beeps = 0;
};

class ScreenEdit : public testing::TestWithParam<Case> {};

TEST_P(ScreenEdit, EditsTheText) {
  const Case& c = GetParam();
  {
    // Enter is added here, so the keys of a case must not hold one: the edit would end early and
    // the second run below would fail its check.
    EditRun run(c.text, c.row, c.keys + "<Enter>");
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.result, c.result);
    // Goes down to row 25 whatever the number of expected rows, so leftovers of a word that moved
    // up, or of a longer row, are found.
    for (int r = c.row; r <= 25; ++r) {
      const size_t i = static_cast<size_t>(r - c.row);
      const std::string expected = i < c.rows.size() ? c.rows[i] : "";
      EXPECT_EQ(run.row(r), expected + W(' ', 80 - static_cast<int>(expected.size())))
          << "row " << r;
    }
    EXPECT_EQ(run.backend.beeps, c.beeps);
  }
  // The same edit again without Enter. A fresh machine is needed because the first run has ended
  // and its mark cannot be relied on any more.
  EditRun run(c.text, c.row, c.keys);
  ASSERT_FALSE(run.ended);
  const char mark = c.insert ? kInsertMark : '_';
  // The cell is compared as an unsigned byte: the insert mark lies above 127 and would be negative
  // in a signed char.
  EXPECT_EQ(run.pc.screen().readChar(c.cursorRow, c.cursorCol), static_cast<uint8_t>(mark))
      << "the mark at row " << c.cursorRow << ", column " << c.cursorCol << ":\n"
      << run.row(c.cursorRow);
}

// Seven characters: End puts the cursor in column 8, just past the text, and one Left brings it
// back to the "f" in column 7.
const std::string kT1 = "abc def";

// A word that reaches column 80 moves down: 70 a's, a blank and nine letters make 80, so
// "bbbbbbbcc" wraps, while a blank typed in column 80 stays. X inserted before 24 nines makes row
// 21 one character too long, so the words of h, p and x each drop a row. With 16 nines from row 24
// the last word would need row 26, so the key is refused. Backspace in mid-text leaves a blank
// when overwriting ("a c def") and closes the gap when inserting ("ac def").
INSTANTIATE_TEST_SUITE_P(
    Keys, ScreenEdit,
    testing::Values(
        Case{"an empty text starts with an empty row", "", 21, "", {""}, 21, 1, ""},
        Case{"overwrite in the middle", kT1, 21, "<Right><Right>X", {"abX def"}, 21, 4, "abX def"},
        Case{"insert in the middle",
             kT1,
             21,
             "<Insert><Right><Right>X",
             {"abXc def"},
             21,
             4,
             "abXc def",
             true},
        Case{"overwrite at the start", kT1, 21, "X", {"Xbc def"}, 21, 2, "Xbc def"},
        Case{"insert at the start", kT1, 21, "<Insert>X", {"Xabc def"}, 21, 2, "Xabc def", true},
        Case{"typing at the end", kT1, 21, "<End>X", {"abc defX"}, 21, 9, "abc defX"},
        Case{"typing past the end fills with blanks",
             kT1,
             21,
             "<End><Right><Right>X",
             {"abc def  X"},
             21,
             11,
             "abc def  X"},
        Case{"Del in the middle", kT1, 21, "<Right><Del>", {"ac def"}, 21, 2, "ac def"},
        Case{"Del on the last character does nothing",
             kT1,
             21,
             "<End><Left><Del>",
             {kT1},
             21,
             7,
             kT1},
        Case{"Del past the end goes to the last character",
             kT1,
             21,
             "<End><Right><Del>",
             {kT1},
             21,
             7,
             kT1},
        Case{"Backspace at the end, overwrite", kT1, 21, "<End><BS>", {"abc de"}, 21, 7, "abc de"},
        Case{"Backspace at the end, insert",
             kT1,
             21,
             "<Insert><End><BS>",
             {"abc de"},
             21,
             7,
             "abc de",
             true},
        Case{"Backspace in the middle, overwrite",
             kT1,
             21,
             "<Right><Right><BS>",
             {"a c def"},
             21,
             2,
             "a c def"},
        Case{"Backspace in the middle, insert",
             kT1,
             21,
             "<Insert><Right><Right><BS>",
             {"ac def"},
             21,
             2,
             "ac def",
             true},
        Case{"Backspace at the start does nothing, overwrite", kT1, 21, "<BS>", {kT1}, 21, 1, kT1},
        Case{"Backspace at the start does nothing, insert",
             kT1,
             21,
             "<Insert><BS>",
             {kT1},
             21,
             1,
             kT1,
             true},
        Case{"Backspace past the end only moves",
             kT1,
             21,
             "<End><Right><Right><BS>",
             {kT1},
             21,
             9,
             kT1},
        Case{"Home after End", kT1, 21, "<End><Home>", {kT1}, 21, 1, kT1},
        Case{"Up, Down and Left stay on the text", kT1, 21, "<Up><Down><Left>", {kT1}, 21, 1, kT1},
        Case{"Right from column 80 goes to column 1",
             kT1,
             21,
             Times("<Right>", 80),
             {kT1},
             21,
             1,
             kT1},
        Case{"keys the table does not list do nothing",
             kT1,
             21,
             "<Esc><Tab><S-Tab><PageUp><PageDown><F1><F10><C-a><C-z>",
             {kT1},
             21,
             1,
             kT1},
        Case{"a character beyond ASCII is typed as its code page 437 byte",
             "",
             21,
             "caf\xC3\xA9",
             {"caf\x82"},
             21,
             5,
             "caf\x82"},

        // Two rows: keys on the row below the first.
        Case{"Left from column 1 of a later row goes past the end of the row above",
             kTwoRows,
             24,
             "<Down><Left>",
             {kRow24, "cccccccccc ddd"},
             24,
             73,
             kTwoRows},
        Case{"Backspace from column 1 of a later row, overwrite",
             kTwoRows,
             24,
             "<Down><BS>",
             {kRow24, "cccccccccc ddd"},
             24,
             72,
             kTwoRows},
        Case{"Backspace from column 1 of a later row, insert",
             kTwoRows,
             24,
             "<Insert><Down><BS>",
             {kA40 + " " + kB30, "cccccccccc ddd"},
             24,
             72,
             kTwoRows,
             true},
        Case{"Del at the start of a later row",
             kTwoRows,
             24,
             "<Down><Del>",
             {kRow24, "ccccccccc ddd"},
             25,
             1,
             kA40 + " " + kB30 + " ccccccccc ddd"},
        Case{"Up keeps the column",
             kTwoRows,
             24,
             "<Down><End><Up>",
             {kRow24, "cccccccccc ddd"},
             24,
             15,
             kTwoRows},
        Case{"Down stops at the last row",
             kTwoRows,
             24,
             "<Down><Down>",
             {kRow24, "cccccccccc ddd"},
             25,
             1,
             kTwoRows},
        Case{"a click on the text moves the cursor",
             kTwoRows,
             24,
             "<Click 25,3>X",
             {kRow24, "ccXccccccc ddd"},
             25,
             4,
             kA40 + " " + kB30 + " ccXccccccc ddd"},
        Case{"a click outside the rows of the text does nothing",
             kT1,
             21,
             "<Click 20,3><Click 22,5><RClick 23,1>X",
             {"Xbc def"},
             21,
             2,
             "Xbc def"},
        Case{"a click past the end of a row",
             kT1,
             21,
             "<Click 21,12>X",
             {"abc def    X"},
             21,
             13,
             "abc def    X"},

        // Reflow: the first word of a row moves up as soon as it fits.
        Case{"reflow after deleting on the row above",
             kTwoRows,
             24,
             Times("<Del>", 5),
             {W('a', 35) + " " + kB30 + " cccccccccc ", "ddd"},
             24,
             1,
             W('a', 35) + " " + kB30 + " cccccccccc ddd"},
        Case{"reflow takes the cursor along with its word",
             kTwoRows,
             24,
             "<Down>" + Times("<Del>", 5),
             {kRow24 + "ccccc ", "ddd"},
             24,
             73,
             kRow24 + "ccccc ddd"},

        // Wrapping.
        Case{"the word typed into column 80 wraps and the cursor goes with it",
             W('a', 70) + " bbbbbbb",
             21,
             "<End>cc",
             {W('a', 70) + " ", "bbbbbbbcc"},
             22,
             10,
             W('a', 70) + " bbbbbbbcc"},
        // The blank ends its row as the layout of the same text does, so the word before it
        // stays.
        Case{"a blank typed in column 80 at the end: typing goes on after it",
             W('a', 70) + " " + W('b', 8),
             21,
             "<End> x",
             {W('a', 70) + " " + W('b', 8) + " ", "x"},
             22,
             2,
             W('a', 70) + " " + W('b', 8) + " x"},
        Case{"a blank typed in column 80 of a full row keeps its words",
             Nines(0, 9),
             21,
             "<Right>" + Times("<Right>", 78) + " ",
             {Nines(0, 8), W('i', 9)},
             22,
             1,
             Nines(0, 8) + W('i', 9)},
        Case{"a word longer than a row goes on on the next row and comes back whole",
             "",
             24,
             W('w', 85),
             {W('w', 80), W('w', 5)},
             25,
             6,
             W('w', 85)},
        Case{"inserting before full rows pushes their last words down",
             Nines(0, 24),
             21,
             "<Insert>X",
             {"X" + Nines(0, 7), Nines(7, 8), Nines(15, 8), W('x', 9)},
             21,
             2,
             "X" + Nines(0, 23) + W('x', 9),
             true},
        Case{"a word that would go below row 25 is refused with a beep",
             Nines(0, 16),
             24,
             "<Insert>X",
             {Nines(0, 8), Nines(8, 7) + W('p', 9)},
             24,
             1,
             Nines(0, 15) + W('p', 9),
             true,
             1},
        // The last cell takes one key; the keys after it have nowhere to go and change no
        // word already there.
        Case{"a character code page 437 lacks is refused with a beep",
             "5 now",
             21,
             "<Right>\xE2\x82\xAC",
             {"5 now"},
             21,
             2,
             "5 now",
             false,
             1},
        Case{"at row 25, column 80 the cursor stays and further keys are refused",
             "",
             25,
             W('w', 80) + "xy",
             {W('w', 80)},
             25,
             80,
             W('w', 80),
             false,
             2},
        Case{"at row 25, column 80 the last word is not glued onto",
             W('a', 75) + " ab7",
             25,
             "<End>60",
             {W('a', 75) + " ab76"},
             25,
             80,
             W('a', 75) + " ab76",
             false,
             1},
        Case{"a character moved onto at row 25, column 80 can be written over once",
             W('a', 70) + " " + W('b', 9),
             25,
             "<End>xy",
             {W('a', 70) + " " + W('b', 8) + "x"},
             25,
             80,
             W('a', 70) + " " + W('b', 8) + "x",
             false,
             1},
        Case{"at row 25 a key that would make the row too long is refused",
             "",
             25,
             W('w', 80) + "<Insert>x",
             {W('w', 80)},
             25,
             80,
             W('w', 80),
             true,
             1},
        Case{"a text longer than the rows: rows s to 25 shown, the rest kept",
             Nines(0, 20),
             24,
             "",
             {Nines(0, 8), Nines(8, 8)},
             24,
             1,
             Nines(0, 19) + W('t', 9)},
        Case{"with text kept below, the rows stay the editor's room",
             Nines(0, 20),
             24,
             "<Insert>X",
             {Nines(0, 8), Nines(8, 8)},
             24,
             1,
             Nines(0, 19) + W('t', 9),
             true,
             1}));

// Ctrl-M gives character 13 just as the Enter key does, and has to end the edit on its own. The X
// before it shows that earlier keys were applied, and the Y after it must not be read.
TEST(ScreenEdit, EnterIsCharacter13WithAnyScanCode) {
  EditRun run(kT1, 21, "X<C-m>Y");
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.result, "Xbc def");
  EXPECT_EQ(run.backend.remaining(), 1u) << "Y is left for whoever reads next";
}

// Both checks come after the edit is over: the backend's flag still records that the pointer was
// shown, while the mouse itself reports the state now, hidden.
TEST(ScreenEdit, ThePointerIsShownWhileAKeyIsAwaited) {
  EditRun run(kT1, 21, "<Enter>");
  EXPECT_TRUE(run.backend.pointerShown);
  EXPECT_FALSE(run.pc.mouse().visible()) << "and hidden again afterwards";
}

}  // namespace
}  // namespace mdx
