/*
 * Builds the notice in two passes: pieces too wide for the window are first cut into units that
 * fit, then the units are joined greedily into lines. A size travels as one piece, which keeps its
 * blanks from becoming line breaks while it fits.
 */
#include "ui/backend/terminal/too_small_notice.h"

#include <algorithm>

#include "ui/pc/text_screen.h"

namespace mdx {

namespace {

std::string Size(int columns, int rows) {
  return std::to_string(columns) + " x " + std::to_string(rows);
}

}  // namespace

std::vector<std::string> TooSmallNotice(int columns, int rows) {
  // The pieces a line may break between.
  const std::vector<std::string> pieces = {Size(TextScreen::kCols, TextScreen::kRows),
                                           "needed:",
                                           "please",
                                           "make",
                                           "the",
                                           "window",
                                           "larger",
                                           "(it",
                                           "is",
                                           Size(columns, rows) + ")."};
  // At least 1, since the cutting loop below advances by this width and would never end with 0.
  const size_t width = static_cast<size_t>(std::max(columns, 1));
  // A piece wider than the window breaks between its words, a word wider than the window
  // anywhere.
  std::vector<std::string> units;
  for (const std::string& piece : pieces) {
    if (piece.size() <= width) {
      units.push_back(piece);
      continue;
    }
    size_t from = 0;
    while (from < piece.size()) {
      // Without a further blank, find gives npos, which min turns into the end of the piece.
      const size_t blank = std::min(piece.find(' ', from), piece.size());
      for (size_t i = from; i < blank; i += width) {
        units.push_back(piece.substr(i, std::min(width, blank - i)));
      }
      from = blank + 1;
    }
  }
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& unit : units) {
    // The 1 counts the joining blank. At width 5, the units of "80 x 25" become the lines "80 x"
    // and "25".
    if (!line.empty() && line.size() + 1 + unit.size() <= width) {
      line += " " + unit;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line = unit;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace mdx
