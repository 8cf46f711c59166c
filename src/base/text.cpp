/*
 * Formats numbers and changes letter case or strips blanks, working byte by byte on copies so that
 * the caller's text stays as it was.
 */
#include "base/text.h"

namespace mdx {

std::string signedText(long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  return (value < 0 ? "-" : " ") + digits;
}

std::string numberText(long value) { return signedText(value) + " "; }

// The two cases of a letter lie 32 apart in ASCII: 'a' is 97 and 'A' is 65.
char upperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string upperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upperChar(c);
  return out;
}

std::string lowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

std::string trimRight(std::string_view text) {
  // end is one past the last byte kept; a text of blanks alone brings it to 0.
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text.substr(0, end));
}

std::string trimLeft(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  return std::string(text.substr(start));
}

}  // namespace mdx
