#pragma once
// One paragraph of free text laid out word-wrapped on the screen rows from a start row down
// to row 25, 80 columns wide, and joined back into one text. Rows are the screen's rows
// (index = row number). Between two rows stands one blank of the text, except after a row
// that is `glued` to the next: a word longer than a row is broken at column 80 and goes on
// at column 1 of the next row, and comes back whole. Text that does not fit on the rows is
// the `tail`, kept as it was and joined after the last row.

#include <array>
#include <string>
#include <string_view>

namespace mdx {

inline constexpr int kTextColumns = 80;
inline constexpr int kLastTextRow = 25;

struct TextRows {
  int first = kLastTextRow;  // the start row
  int last = kLastTextRow;   // the last row in use (never below first)
  std::array<std::string, kLastTextRow + 2> line{};
  std::array<bool, kLastTextRow + 2> glued{};  // the row's last word goes on in the next one
  std::string tail;                            // text after row 25, not shown

  // True when no blank of the text stands between row r and what follows it: the row is
  // glued and ends in a character that is not a blank.
  bool joinsNext(int r) const;
};

// What taking the last word off a row gives: the row as it stays and the text that goes in
// front of the next row. `glued` when the row was broken inside a word.
struct RowSplit {
  std::string keep;
  std::string moved;
  bool glued = false;
};

// Takes the last word off a row: the word before any trailing blanks, taken with them, and
// the row keeps one blank after the word before it (blanks between them are dropped). A row
// that is a single word keeps it when it fits in 80 columns (with one blank after it while
// there is room; the other blanks are dropped), and is broken at column 80 when it does
// not.
RowSplit TakeLastWord(std::string_view row);

// The first word of a row: its characters up to and including the first blank that follows
// a character that is not a blank; the whole row when there is no such blank. Empty for a
// row of blanks.
std::string_view FirstWord(std::string_view row);

// Lays out a text (blanks at both ends dropped) from row `first`: characters are added to
// a row one at a time, and whenever the row has become longer than 80 characters with a
// blank or the text's last character just added, its last word goes to the next row. Row
// 25 is filled like the others; the text from the first word that does not fit on it is the
// tail. The last row laid out keeps no trailing blanks. A blank run where a row breaks is
// one blank of the text; the rows are those of the text with those runs made one blank, so
// that joining them and laying the result out again gives the same rows.
TextRows LayOutText(std::string_view text, int first);

// The rows first..last joined: each non-empty row without its trailing blanks, one blank
// for each row break (none where a row joins the next; an empty row between two rows adds
// no second one), then the tail; blanks at both ends dropped.
std::string JoinRows(const TextRows& rows);

}  // namespace mdx
