#include "ui/line_editor.h"

#include <algorithm>

#include "base/text.h"
#include "ui/input.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

constexpr unsigned char kInsertMark = 177;  // ▒
constexpr unsigned char kOverwriteMark = '_';
constexpr int kLastCol = TextScreen::kCols;

// The part of the text from index i on (empty when i is past the end).
std::string From(const std::string& text, size_t i) {
  return i < text.size() ? text.substr(i) : std::string();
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
  std::string& text = result.text;
  text = initial;
  bool insert = true;

  WriteAt(pc, row, start, text);
  int cursor = std::min(start + static_cast<int>(text.size()), kLastCol);
  int end = cursor;

  for (;;) {
    const int saved = ReadScreenChar(pc, row, cursor);
    WriteCharAt(pc, row, cursor, insert ? kInsertMark : kOverwriteMark);
    const std::string key = ONEKEY(pc);
    WriteCharAt(pc, row, cursor, static_cast<unsigned char>(saved));

    // n: the number of text positions left of the cursor.
    const auto n = static_cast<size_t>(cursor - start);
    bool finished = false;
    if (key.size() == 2 && key[0] == '\0') {
      switch (key[1]) {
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
          if (n < text.size()) text.erase(n, 1);
          WriteAt(pc, row, cursor, From(text, n) + " ");
          end = std::max(end - 1, start);
          break;
        default:
          break;
      }
    } else {
      const auto c = static_cast<unsigned char>(key[0]);
      if (c == kCharBackspace) {
        if (cursor > start) {
          if (n <= text.size()) text.erase(n - 1, 1);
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
          text.insert(at, 1, key[0]);
          WriteAt(pc, row, cursor, From(text, at));
        } else {
          if (at < text.size()) {
            text[at] = key[0];
          } else {
            text += key[0];
          }
          WriteAt(pc, row, cursor, key);
        }
        cursor = std::min(cursor + 1, kLastCol);
      }
    }
    cursor = std::max(cursor, start);
    end = std::max(end, cursor);
    if (finished || text.size() == limit) break;
  }
  text = trimRight(text);
  return result;
}

}  // namespace mdx
