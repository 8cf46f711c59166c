#pragma once
// Reading the text files the program writes: lines that end in CR LF (a lone LF too, and a
// last line without a line end), and number lines read as the old INPUT # read a number.

#include <cstddef>
#include <string_view>

namespace mdx {

class TextLineReader {
 public:
  explicit TextLineReader(std::string_view bytes) : bytes_(bytes) {}

  bool atEnd() const { return pos_ >= bytes_.size(); }
  // The next line without its line end; past the end fails with 62, located at the number
  // of the line that was asked for.
  std::string_view next();
  // Number of the line last returned (1 for the first).
  int line() const { return line_; }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
  int line_ = 0;
};

// The first number of a number line: blanks before it skipped, the number ends at a blank,
// a comma or the line end, and the rest of the line is dropped. A line without a number
// fails with 13, a number too large for a long with 6; both carry the given location.
long ParseNumberLine(std::string_view line, int location = 0);

}  // namespace mdx
