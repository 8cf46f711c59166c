#pragma once
// Small text helpers shared by every layer. Texts are code-page-437 bytes in std::string.

#include <string>
#include <string_view>

namespace mdx {

// The number text the program writes to the screen and to files: a blank (or "-") before
// the digits and a blank after them: " 3 ", "-3 ", " 0 ".
std::string numberText(long value);

// The signed number without the trailing blank: " 3", "-3" (used where a layout follows the
// digits directly, such as the move numbers of the score panel).
std::string signedText(long value);

// Upper / lower case of the ASCII letters only; other bytes stay as they are.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
char upperChar(char c);

// Trailing blanks removed.
std::string trimRight(std::string_view text);
// Leading blanks removed.
std::string trimLeft(std::string_view text);

// A text of n copies of c.
inline std::string repeat(char c, int n) {
  return n > 0 ? std::string(static_cast<size_t>(n), c) : std::string();
}

}  // namespace mdx
