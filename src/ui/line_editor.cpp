#include "ui/line_editor.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

constexpr unsigned char kInsertMark = 177;  // ▒
constexpr unsigned char kOverwriteMark = '_';
constexpr int kLastCol = TextScreen::kCols;

// The text as characters: a held name's escape is one character, shown in one cell, so
// an edit never cuts one apart. Typed characters (32 and up) are single bytes.
using Characters = std::vector<std::string>;

Characters Split(const std::string& text) {
  Characters chars;
  for (size_t i = 0; i < text.size();) {
    const size_t length = HeldCharLength(text, i);
    chars.push_back(text.substr(i, length));
    i += length;
  }
  return chars;
}

std::string Join(const Characters& chars) {
  std::string text;
  for (const std::string& c : chars) text += c;
  return text;
}

// What the screen shows of the characters from index i on (empty when i is past the end).
std::string From(const Characters& chars, size_t i) {
  std::string shown;
  for (; i < chars.size(); ++i) shown += ShownName(chars[i]);
  return shown;
}

}  // namespace

// The field lies on the cursor's row from the cursor's column S. The cursor column H never
// goes left of S nor past column 80 (Right arrow stops there); the end column E is where
// End jumps. The text may hold 80 - S characters: the edit ends by itself when it has them.
LineEditResult EDITLIN2(Pc& pc, const std::string& initial) {
  TextScreen& screen = pc.screen();
  const int row = screen.row();
  const int start = screen.col();
  const size_t limit = static_cast<size_t>(kLastCol - start);

  LineEditResult result;
  Characters text = Split(initial);
  bool insert = true;

  WriteAt(pc, row, start, From(text, 0));
  int cursor = std::min(start + static_cast<int>(text.size()), kLastCol);
  int end = cursor;

  for (;;) {
    const int saved = ReadScreenChar(pc, row, cursor);
    WriteCharAt(pc, row, cursor, insert ? kInsertMark : kOverwriteMark);
    const KeyEvent key = WaitKey(pc);
    WriteCharAt(pc, row, cursor, static_cast<unsigned char>(saved));

    // n: the number of text positions left of the cursor.
    const auto n = static_cast<size_t>(cursor - start);
    bool finished = false;
    if (key.extended()) {
      switch (key.scan) {
        case kScanLeft:
          --cursor;
          break;
        case kScanRight:
          cursor = std::min(cursor + 1, kLastCol);
          break;
        case kScanHome:
          cursor = start;
          break;
        case kScanEnd:
          cursor = end;
          break;
        case kScanF1:
          result.marker = "F1";
          finished = true;
          break;
        case kScanInsert:
          insert = !insert;
          break;
        case kScanDelete:
          if (n < text.size()) text.erase(text.begin() + static_cast<long>(n));
          WriteAt(pc, row, cursor, From(text, n) + " ");
          end = std::max(end - 1, start);
          break;
        default:
          if (key.scan == kScanUntypable) pc.beep();
          break;
      }
    } else {
      const uint8_t c = key.character;
      if (c == kCharBackspace) {
        if (cursor > start) {
          if (n <= text.size()) text.erase(text.begin() + static_cast<long>(n - 1));
          --cursor;
          WriteAt(pc, row, cursor, From(text, n - 1) + " ");
        }
      } else if (c == kCharEscape) {
        result.marker = "Q";
        finished = true;
      } else if (c == kCharEnter) {
        finished = true;
      } else if (c >= 32) {
        // Typed past the end of the text, the character is appended with no blanks between.
        const size_t at = std::min(n, text.size());
        if (insert) {
          text.insert(text.begin() + static_cast<long>(at), key.text());
          WriteAt(pc, row, cursor, From(text, at));
        } else {
          if (at < text.size()) {
            text[at] = key.text();
          } else {
            text.push_back(key.text());
          }
          WriteAt(pc, row, cursor, key.text());
        }
        cursor = std::min(cursor + 1, kLastCol);
      }
    }
    cursor = std::max(cursor, start);
    end = std::max(end, cursor);
    if (finished || text.size() == limit) break;
  }
  result.text = trimRight(Join(text));
  return result;
}

}  // namespace mdx
