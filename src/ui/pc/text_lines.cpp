/*
 * Splits a text buffer into lines as views into the caller's bytes, which must outlive them, and
 * parses a line's leading integer.
 */
#include "ui/pc/text_lines.h"

#include <charconv>

#include "ui/pc/error.h"

namespace mdx {

std::string_view TextLineReader::next() {
  ++line_;
  if (atEnd()) RaiseError(kErrorInputPastEnd, line_);
  size_t end = bytes_.find('\n', pos_);
  if (end == std::string_view::npos) end = bytes_.size();
  std::string_view text = bytes_.substr(pos_, end - pos_);
  // After an unterminated last line this is one past the size, which atEnd() still counts as the
  // end.
  pos_ = end + 1;
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return text;
}

long ParseNumberLine(std::string_view line, int location) {
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) RaiseError(kErrorTypeMismatch, location);
  line.remove_prefix(start);
  // from_chars accepts a minus sign but no plus.
  if (line.front() == '+') line.remove_prefix(1);
  long value = 0;
  const char* end = line.data() + line.size();
  auto [stop, ec] = std::from_chars(line.data(), end, value);
  if (ec == std::errc::result_out_of_range) RaiseError(kErrorOverflow, location);
  // "12,7" gives 12, while "12x" and "1.5" are type mismatches.
  if (ec != std::errc() || (stop != end && *stop != ' ' && *stop != '\t' && *stop != ','))
    RaiseError(kErrorTypeMismatch, location);
  return value;
}

}  // namespace mdx
