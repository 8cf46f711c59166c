/*
 * Scans text from left to right, cutting it into lines or a line into move words. The lines are
 * views into the caller's text, which must outlive them, while the words are copies.
 */
#include "import/move_words.h"

namespace mdx {

namespace {

bool IsNumericDigit(char c) { return c >= '1' && c <= '8'; }

// In "12.e4 1-0" only the e starts a word: "12.e" is not four digits, and the last 0 has no hyphen
// after it.
bool StartsWord(std::string_view line, size_t i) {
  const unsigned char c = static_cast<unsigned char>(line[i]);
  if (c > 'A' && !IsWordBreak(c)) return true;
  if (line.substr(i, 2) == "0-") return true;
  if (i + 4 > line.size()) return false;
  for (size_t k = i; k < i + 4; ++k) {
    if (!IsNumericDigit(line[k])) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string_view> SplitTextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

bool IsWordBreak(unsigned char c) { return c <= ' ' || c == 127 || c == 255; }

std::vector<std::string> SplitMoveWords(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (!StartsWord(line, i)) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < line.size() && !IsWordBreak(static_cast<unsigned char>(line[end]))) ++end;
    words.emplace_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

}  // namespace mdx
