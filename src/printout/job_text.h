#pragma once
// A finished printer job as the reports write it for a dot-matrix printer, read back as
// what the paper shows: characters of code page 437 with their underline, line ends,
// carriage returns and form feeds. The printer's three-byte control sequences (ESC and
// two bytes; ESC "-" 1 / 0 is underline on / off) take no room; a NUL is no character.
//
// Its text form is UTF-8 without printer codes: lines end in LF, a form feed stays a form
// feed, and an underlined character (a Black piece) is followed by U+0332 COMBINING LOW
// LINE, so the text still tells the two sides apart.

#include <functional>
#include <string>
#include <string_view>

namespace mdx {

struct JobEvent {
  enum class Kind { Character, LineEnd, Return, PageEnd };
  Kind kind = Kind::Character;
  char32_t character = U' ';  // Character: the Unicode of the glyph (a tab is a blank)
  bool underline = false;     // Character: printed underlined
};

// Calls each(event) for the job's bytes in order. A tab gives blanks up to the next of the
// columns 9, 17, 25, ... (column counted from 1 after a line end or a return).
void ReadJob(std::string_view job, const std::function<void(const JobEvent&)>& each);

// The job as UTF-8 text.
std::string JobAsText(std::string_view job);

}  // namespace mdx
