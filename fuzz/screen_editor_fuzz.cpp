// Feeds the full-screen text editor a text built from the input (words of any length up to
// 252 letters, runs of blanks, often more than its rows hold) and then keys and clicks, and
// checks after every step: no row passes column 80, the rows above the start row are never
// written, the screen shows exactly the rows (and the mark at the cursor), the cursor stays
// on the text, moving about changes no word, and Enter alone gives every word back in its
// place, a result that Enter alone then keeps as it is.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "textedit/screen_editor.h"
#include "ui/backend/headless/scripted_pc.h"
#include "ui/pc/keys.h"

namespace {

using mdx::KeyMouse;
using mdx::ScreenTextEditor;

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  size_t i = 0;
  while ((i = text.find_first_not_of(' ', i)) != std::string_view::npos) {
    size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    words.emplace_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

// A failed check names its line before it stops the run.
#define Check(condition)                                                           \
  do {                                                                             \
    if (!(condition)) {                                                            \
      std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #condition); \
      __builtin_trap();                                                            \
    }                                                                              \
  } while (false)

// Nothing above the start row was written (nor scrolled into it).
void CheckAbove(const mdx::Pc& pc, int row) {
  for (int r = 1; r < row; ++r)
    for (int c = 1; c <= 80; ++c) Check(pc.screen().readChar(r, c) == '#');
}

// The state a step must keep, against the screen.
void CheckRows(const mdx::Pc& pc, const ScreenTextEditor& editor, bool mark) {
  const mdx::TextRows& rows = editor.rows();
  Check(rows.last >= rows.first && rows.last <= 25);
  for (int r = rows.first; r <= 25; ++r) {
    const std::string& line = rows.line[static_cast<size_t>(r)];
    Check(line.size() <= 80);
    if (r > rows.last) Check(line.empty());
    for (int c = 1; c <= 80; ++c) {
      uint8_t shown = c <= static_cast<int>(line.size()) ? static_cast<uint8_t>(line[c - 1]) : ' ';
      if (mark && r == editor.cursorRow() && c == editor.cursorCol())
        shown = editor.insertMode() ? 0xB1 : '_';
      Check(pc.screen().readChar(r, c) == shown);
    }
  }
  if (mark) Check(editor.cursorCol() >= 1 && editor.cursorCol() <= 80);
  if (mark) Check(editor.cursorRow() >= rows.first && editor.cursorRow() <= rows.last);
}

std::string EnterAlone(mdx::Pc& pc, int row, std::string_view text) {
  pc.screen().locate(row, 1);
  ScreenTextEditor editor(pc, text);
  editor.prepare();
  CheckRows(pc, editor, true);
  Check(editor.handle(KeyMouse{{mdx::kCharEnter, 0}, 0, 0}));
  CheckRows(pc, editor, false);
  return editor.result();
}

constexpr int kExtended[] = {mdx::kScanUp,     mdx::kScanDown, mdx::kScanLeft,   mdx::kScanRight,
                             mdx::kScanHome,   mdx::kScanEnd,  mdx::kScanInsert, mdx::kScanDelete,
                             mdx::kScanPageUp, mdx::kScanF1};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static mdx::ScriptedPc* machine = new mdx::ScriptedPc("");
  mdx::Pc& pc = machine->pc;
  const int row = 20 + data[0] % 6;
  const size_t tokens = data[1];
  size_t at = 2;

  // The text: a byte a word, its length from the low bits (blank runs from the high ones).
  std::string text;
  for (size_t t = 0; t < tokens && at < size; ++t, ++at) {
    const uint8_t b = data[at];
    const int length = b & 0x3F;
    const int blanks = b >> 6;
    const int scale = (b & 0x40) && (b & 0x80) ? 4 : 1;  // now and then a word over 80
    for (int i = 0; i < length * scale && text.size() < 1200; ++i)
      text += static_cast<char>('a' + (t + static_cast<size_t>(i)) % 26);
    text += std::string(static_cast<size_t>(blanks + (length == 0 ? 0 : 1)), ' ');
  }

  pc.screen().color(7, 0);
  pc.screen().clearAll();
  for (int r = 1; r < row; ++r)
    for (int c = 1; c <= 80; ++c) pc.screen().put(r, c, '#');

  // Enter alone: every word back in its place, and that result kept as it is.
  const std::string once = EnterAlone(pc, row, text);
  Check(Words(once) == Words(text));
  Check(once.empty() || (once.front() != ' ' && once.back() != ' '));
  Check(EnterAlone(pc, row, once) == once);
  CheckAbove(pc, row);

  pc.screen().locate(row, 1);
  ScreenTextEditor editor(pc, text);
  for (; at < size; ++at) {
    const uint8_t e = data[at];
    const bool checkWords = at % 4 == 0 || e >= 0x60;  // not after every typed character
    std::vector<std::string> before;
    if (checkWords) before = Words(editor.result());
    editor.prepare();
    CheckRows(pc, editor, true);
    if (checkWords) Check(Words(editor.result()) == before);
    KeyMouse input;
    bool moves = false;  // the key only moves the cursor or changes the mode
    if (e < 0x60) {
      input.character = e < 0x18 ? ' ' : ' ' + e;
    } else if (e < 0x6A) {
      input.scan = kExtended[e - 0x60];
      moves = input.scan != mdx::kScanDelete;
    } else if (e < 0x70) {
      input.character = "\x08\x08\x1b\x09\x01\x7f"[e - 0x6A];
      moves = input.character != 0x08 && input.character != 0x7f;
    } else if (e < 0x80) {
      input.character = 0x80 + (e - 0x70) * 8;  // characters beyond ASCII
    } else {
      // A click on a cell: rows 18..25, columns 1..80 (the next byte).
      const int r = 18 + (e & 7);
      const int c = at + 1 < size ? 1 + data[++at] % 80 : 1;
      pc.mouse().moveTo((c - 1) * 8 + 4, (r - 1) * 8 + 4);
      input.leftPresses = 1;
      moves = true;
    }
    Check(!editor.handle(input));
    if (moves && checkWords) Check(Words(editor.result()) == before);
  }
  CheckAbove(pc, row);
  editor.prepare();
  CheckRows(pc, editor, true);
  Check(editor.handle(KeyMouse{{mdx::kCharEnter, 0}, 0, 0}));
  const std::string result = editor.result();
  Check(result.empty() || (result.front() != ' ' && result.back() != ' '));
  return 0;
}
