#pragma once
// SCRNEDIT: one paragraph of free text edited in place on the screen, word-wrapped on the
// rows from the cursor's row down to row 25. The arrows, Home and End move the cursor, Ins
// switches between overwrite (the mark "_") and insert (the mark 177), Del and Backspace
// delete, a click on a row of the text moves the cursor there, and Enter ends; the rows are
// then joined back into one text. Nothing is written outside the rows of the text, past
// column 80 or by scrolling.

#include <string>
#include <string_view>

#include "textedit/text_rows.h"
#include "ui/input.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

class ScreenTextEditor {
 public:
  // Lays the text out from the cursor's row and shows it; the cursor at that row, column
  // 1, in overwrite mode.
  ScreenTextEditor(Pc& pc, std::string_view text);

  // The pass before each key: words of a row that fit at the end of the row above move up,
  // the cursor is kept on the text, an empty last row is given up; then the rows and the
  // cursor mark are shown.
  void prepare();
  // Acts on a key, or a click of either button at the pointer's cell; the screen follows
  // at the next prepare. Returns true for Enter, after which the rows are shown without the
  // mark.
  bool handle(const KeyMouse& input);
  // The text: the rows joined, one blank where rows break, blanks at both ends dropped.
  std::string result() const { return JoinRows(rows_); }

  const TextRows& rows() const { return rows_; }
  int cursorRow() const { return r_; }
  int cursorCol() const { return c_; }
  bool insertMode() const { return insert_; }

 private:
  std::string& line(int row) { return rows_.line[static_cast<size_t>(row)]; }
  const std::string& line(int row) const { return rows_.line[static_cast<size_t>(row)]; }
  int length(int row) const { return static_cast<int>(line(row).size()); }

  void reflow();
  void settleJoins();
  void limitCursor();
  void dropEmptyLastRow();
  void show(bool mark);

  void click();
  void key(const KeyMouse& input);
  void end();
  void deleteAtCursor();
  void backspace();
  void type(char ch);
  bool pushDown(int row);

  Pc& pc_;
  TextRows rows_;
  int r_ = 1, c_ = 1;
  bool insert_ = false;
  bool holdRow_ = false;        // an empty last row the cursor was sent to stays while it is there
  bool lastCellTyped_ = false;  // a key filled row 25, column 80 and the cursor is still there
};

// Shows a text as SCRNEDIT lays it out from the cursor's row (rows to 25, no mark), so that
// what is shown is what the editor let the user write. True when the text goes on past
// row 25: that part is not shown.
bool ShowLaidOut(Pc& pc, std::string_view text);

// Whether a text laid out from a row goes on past row 25.
bool GoesOnPastTheRows(std::string_view text, int first);

// Edits the text from the cursor's row; mouseFlag 0 takes no clicks. The pointer is shown
// while a key is awaited. Returns the edited text (see ScreenTextEditor::result).
std::string SCRNEDIT(const Ui& ui, std::string_view text);

}  // namespace mdx
