#pragma once
// Writing PGN text: tag pairs, and move text in lines of at most 79 characters that break
// only between words (a comment only at a single blank, so that reading it back, where a
// line end counts as one blank, gives the same text).

#include <string>
#include <string_view>

#include "pgn/pgn_reader.h"

namespace mdx {

inline constexpr size_t kPgnLineWidth = 79;

// [Name "value"] and a line end; backslashes and quotes in the value escaped.
std::string TagPairLine(const PgnTag& tag);

class MovetextWriter {
 public:
  // A word that is never broken (a move number, a move, a result).
  void word(std::string_view text);
  // A comment: "{", the text, "}". A "}" in the text, which would end the comment,
  // becomes ")".
  void comment(std::string_view text);
  // The lines written, each ending in a line end.
  std::string finish();

 private:
  void piece(std::string_view text, bool breakable);
  std::string out_;
  size_t lineLength_ = 0;
};

}  // namespace mdx
