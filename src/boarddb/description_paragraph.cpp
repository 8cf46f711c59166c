/*
 * Wraps a text over screen rows, reading the cursor once and from then on keeping its own row and
 * column for each write.
 */
#include "boarddb/description_paragraph.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "ui/pc/text_screen.h"
#include "ui/screen_write.h"

namespace mdx {

void PrintDescriptionParagraph(Pc& pc, std::string_view text) {
  int row = pc.screen().row();
  int col = pc.screen().col();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    const int length = static_cast<int>(word.size());
    // The word and its blank must end by column 79: from column 70 nine letters fit, ten do not.
    if (length > 79 - col) {
      WriteAt(pc, row, col, repeat(' ', 80 - col));
      col = 1;
      row = std::min(row + 1, TextScreen::kRows);
    }
    WriteAt(pc, row, col, std::string(word) + " ");
    col += length + 1;
  }
}

}  // namespace mdx
