#include "textedit/screen_editor.h"

#include <algorithm>

#include "base/text.h"
#include "ui/pc/keys.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

constexpr int kWidth = kTextColumns;
constexpr int kLastRow = kLastTextRow;
constexpr unsigned char kOverwriteMark = '_';
constexpr unsigned char kInsertMark = 177;

}  // namespace

ScreenTextEditor::ScreenTextEditor(Pc& pc, std::string_view text)
    : pc_(pc), rows_(LayOutText(text, pc.screen().row())) {
  r_ = rows_.first;
  show(false);
}

// Step 1: the first word of each row moves to the end of the row above when it fits there
// with two columns to spare. The cursor stays on its character. A row that is one piece of
// a word going on in the row below stays where it is.
void ScreenTextEditor::reflow() {
  for (int v = rows_.first; v < rows_.last && v < kLastRow; ++v) {
    const std::string_view word = FirstWord(line(v + 1));
    if (word.empty()) continue;
    const bool wholeRow = word.size() == line(v + 1).size() && word.back() != ' ';
    if (wholeRow && rows_.joinsNext(v + 1)) continue;
    std::string base = rows_.joinsNext(v) ? line(v) : trimRight(line(v));
    if (base.empty()) {
      // Nothing is left of this row: what comes up is no continuation of the row above.
      if (v > rows_.first) rows_.glued[static_cast<size_t>(v - 1)] = false;
    } else if (!rows_.joinsNext(v)) {
      base += ' ';
    }
    const int cost = static_cast<int>(word.size()) + (word.back() == ' ' ? 0 : 1);
    if (cost >= kWidth - 1 - static_cast<int>(base.size())) continue;
    const int taken = static_cast<int>(word.size());
    line(v) = base + std::string(word);
    line(v + 1).erase(0, static_cast<size_t>(taken));
    rows_.glued[static_cast<size_t>(v)] = false;
    if (r_ == v + 1) {
      if (c_ - 1 < taken) {
        r_ = v;
        c_ += static_cast<int>(base.size());
      } else {
        c_ -= taken;
      }
    }
  }
  settleJoins();
}

// An empty row joins nothing: a word typed or moved into it later starts a word of its own.
void ScreenTextEditor::settleJoins() {
  for (int v = rows_.first; v <= kLastRow; ++v)
    if (line(v).empty()) rows_.glued[static_cast<size_t>(v)] = false;
}

// Step 2: the cursor stays on the rows of the text and on the screen.
void ScreenTextEditor::limitCursor() {
  if (c_ < 1) {
    if (r_ > rows_.first) {
      --r_;
      c_ = std::min(length(r_) + 1, kWidth);
    } else {
      c_ = 1;
    }
  }
  if (c_ > kWidth) c_ = 1;
  r_ = std::clamp(r_, rows_.first, rows_.last);
}

// Step 3: an empty last row is given up, unless typing or End has just sent the cursor to
// it (a cursor left on it goes to the end of the row above); the last row keeps no trailing
// blanks.
void ScreenTextEditor::dropEmptyLastRow() {
  const int last = rows_.last;
  if (holdRow_ && r_ == last && line(last).empty()) return;
  holdRow_ = false;
  if (line(last).empty() || line(last) == " ") {
    line(last).clear();
    if (last > rows_.first) {
      --rows_.last;
      rows_.glued[static_cast<size_t>(rows_.last)] = false;  // its continuation is gone
      if (r_ > rows_.last) {  // the cursor goes to the end of the row above
        r_ = rows_.last;
        c_ = std::min(static_cast<int>(trimRight(line(r_)).size()) + 1, kWidth);
      }
    }
  }
  // A blank typed at the end of a row that joins the text kept below still breaks there.
  std::string& lastLine = line(rows_.last);
  if (!lastLine.empty() && lastLine.back() == ' ') {
    rows_.glued[static_cast<size_t>(rows_.last)] = false;
    lastLine = trimRight(lastLine);
  }
}

void ScreenTextEditor::show(bool mark) {
  for (int row = rows_.first; row <= kLastRow; ++row) {
    const std::string& text = row <= rows_.last ? line(row) : std::string();
    WriteAt(pc_, row, 1, text + repeat(' ', kWidth - static_cast<int>(text.size())));
  }
  if (mark) WriteCharAt(pc_, r_, c_, insert_ ? kInsertMark : kOverwriteMark);
}

void ScreenTextEditor::prepare() {
  reflow();
  limitCursor();
  dropEmptyLastRow();
  show(true);
}

bool ScreenTextEditor::handle(const KeyMouse& input) {
  if (input.click()) {
    click();
  } else if (input.character == kCharEnter) {
    show(false);
    return true;
  } else {
    key(input);
  }
  settleJoins();
  return false;
}

void ScreenTextEditor::click() {
  lastCellTyped_ = false;
  const TextCell cell = MouseCell(pc_);
  if (cell.row < rows_.first || cell.row > rows_.last || cell.col < 1 || cell.col > kWidth) return;
  r_ = cell.row;
  c_ = cell.col;
}

void ScreenTextEditor::key(const KeyMouse& input) {
  if (input.character >= ' ') {
    type(static_cast<char>(input.character));
    return;
  }
  lastCellTyped_ = false;
  if (input.character == kCharBackspace) {
    backspace();
    return;
  }
  if (input.character != 0) return;  // other control keys do nothing
  switch (input.scan) {
    case kScanUp:
      --r_;
      break;
    case kScanDown:
      ++r_;
      break;
    case kScanLeft:
      --c_;
      break;
    case kScanRight:
      ++c_;
      break;
    case kScanHome:
      r_ = rows_.first;
      c_ = 1;
      break;
    case kScanEnd:
      end();
      break;
    case kScanInsert:
      insert_ = !insert_;
      break;
    case kScanDelete:
      deleteAtCursor();
      break;
    case kScanUntypable:
      pc_.beep();
      break;
    default:
      break;
  }
}

// After the last character of the text; after a full last row that is column 1 of a new
// row below it, while there is one.
void ScreenTextEditor::end() {
  r_ = rows_.last;
  c_ = length(r_) + 1;
  if (c_ <= kWidth) return;
  if (r_ < kLastRow) {
    ++rows_.last;
    r_ = rows_.last;
    c_ = 1;
    holdRow_ = true;
  } else {
    c_ = kWidth;
  }
}

// The character under the cursor goes and the rest of the row moves left; on or past the
// row's last character the cursor goes to that character instead.
void ScreenTextEditor::deleteAtCursor() {
  std::string& row = line(r_);
  if (c_ < length(r_)) {
    row.erase(static_cast<size_t>(c_ - 1), 1);
  } else {
    c_ = std::max(1, length(r_));
  }
}

// The character before the cursor is removed (insert mode) or blanked (overwrite mode);
// from column 1 that is the last character of the row above. At the start of the text
// nothing happens.
void ScreenTextEditor::backspace() {
  if (r_ == rows_.first && c_ <= 1) return;
  --c_;
  if (c_ < 1) {
    --r_;
    if (length(r_) == 0) {
      c_ = 1;
      return;
    }
    c_ = std::min(length(r_), kWidth);
  }
  std::string& row = line(r_);
  const size_t at = static_cast<size_t>(c_ - 1);
  if (at >= row.size()) return;
  if (insert_) {
    row.erase(at, 1);
  } else {
    row[at] = ' ';
  }
}

// Takes the last word off a row and puts it in front of the next one, the cursor going
// with its character. False when there is no row below for it.
bool ScreenTextEditor::pushDown(int row) {
  RowSplit split = TakeLastWord(line(row));
  if (split.moved.empty()) {
    line(row) = std::move(split.keep);
    return true;
  }
  if (row >= kLastRow) return false;
  const int movedFrom = length(row) - static_cast<int>(split.moved.size());
  const bool joined = rows_.joinsNext(row);
  std::string& next = line(row + 1);
  const bool blank = !joined && !next.empty() && split.moved.back() != ' ';
  if (r_ == row + 1) c_ += static_cast<int>(split.moved.size()) + (blank ? 1 : 0);
  if (r_ == row && c_ > static_cast<int>(split.keep.size())) {
    r_ = row + 1;
    c_ = std::max(1, c_ - movedFrom);
  }
  next = split.moved + (blank ? " " : "") + next;
  line(row) = std::move(split.keep);
  rows_.glued[static_cast<size_t>(row)] = split.glued;
  rows_.last = std::max(rows_.last, row + 1);
  return true;
}

// A character typed at the cursor: inserted or written over the one there (blanks first
// fill a short row up to the cursor). Words that no longer fit on a row, and the word just
// finished in column 80, wrap forward onto the rows below. A key that would push a word
// below row 25 changes nothing and beeps.
void ScreenTextEditor::type(char ch) {
  if (lastCellTyped_ && r_ == kLastRow && c_ == kWidth) {
    // The cursor could not follow the key typed into the last cell: a further key has no
    // cell of its own and would only change what was just typed.
    pc_.beep();
    return;
  }
  const TextRows before = rows_;
  const int beforeRow = r_, beforeCol = c_;
  std::string& row = line(r_);
  const size_t at = static_cast<size_t>(c_ - 1);
  if (row.size() < at) row.resize(at, ' ');
  if (insert_ || at >= row.size()) {
    row.insert(at, 1, ch);
  } else {
    row[at] = ch;
  }
  // A blank typed into column 80 ends its row there, as the layout of the same text would
  // end it; any other character finishes a word that goes on on the next row.
  const bool lastColumn = c_ == kWidth && ch != ' ';
  const bool tooLong = length(r_) > kWidth;
  bool fits = true;
  if (tooLong || (lastColumn && r_ < kLastRow)) {
    if (!tooLong) fits = pushDown(r_);
    for (int k = beforeRow; fits && k <= kLastRow; ++k)
      while (fits && length(k) > kWidth) fits = pushDown(k);
  }
  if (!fits) {
    rows_ = before;
    r_ = beforeRow;
    c_ = beforeCol;
    pc_.beep();
    return;
  }
  if (c_ < kWidth) {
    ++c_;
  } else if (r_ == kLastRow) {
    lastCellTyped_ = true;
  } else {
    // Typing goes on at column 1 of the next row; a new row there continues the word.
    const bool newRow = r_ + 1 > rows_.last || line(r_ + 1).empty();
    if (newRow && !line(r_).empty() && line(r_).back() != ' ')
      rows_.glued[static_cast<size_t>(r_)] = true;
    ++r_;
    c_ = 1;
    if (r_ > rows_.last) {
      rows_.last = r_;
      holdRow_ = true;
    }
  }
}

bool ShowLaidOut(Pc& pc, std::string_view text) {
  const TextRows rows = LayOutText(text, pc.screen().row());
  for (int row = rows.first; row <= rows.last; ++row) {
    const std::string& line = rows.line[static_cast<size_t>(row)];
    WriteAt(pc, row, 1, line.substr(0, std::min<size_t>(line.size(), kWidth)));
  }
  return !rows.tail.empty();
}

bool GoesOnPastTheRows(std::string_view text, int first) {
  return !LayOutText(text, first).tail.empty();
}

std::string SCRNEDIT(const Ui& ui, std::string_view text) {
  ScreenTextEditor editor(ui.pc, text);
  for (;;) {
    editor.prepare();
    if (ui.mouseFlag != 0) ShowMouse(ui.pc);
    const KeyMouse input = WaitKeyMouse(ui);
    if (ui.mouseFlag != 0) HideMouse(ui.pc);
    if (editor.handle(input)) return editor.result();
  }
}

}  // namespace mdx
