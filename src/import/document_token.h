#pragma once
// Cutting a document into tokens, the units the document extraction offers as moves or
// copies through unchanged.
//
// A token is a run of token characters ("-", "x", "*", "+", "=", "/", the digits 0 to 8,
// the capitals B to Y and the small letters a to y) and the character that ends it (any
// other). A "(" followed by R, N, B or Q and ")" right after the run belongs to it, and the
// run goes on after the ")" (e8(Q), e8(Q)+). A token is a move candidate when it holds a
// digit 1 to 8 and a letter a to h or B to Y; when its run was at some point exactly
// "O-O-O", "O-O", "0-0-0" or "0-0"; when it starts with four digits 1 to 8 (numeric
// 5254); or when an "x" stands between two capitals (descriptive PxP).

#include <cstddef>
#include <string_view>

namespace mdx {

struct DocumentToken {
  size_t begin = 0;    // first character
  size_t end = 0;      // one past the run (the ending character, when there is one)
  bool ended = false;  // the token has an ending character (at end); false at the text's end
  bool candidate = false;
  // One past the last character of the token, its ending character included.
  size_t next() const { return ended ? end + 1 : end; }
};

bool IsTokenCharacter(char c);

// The token that starts at begin (begin < text.size()).
DocumentToken ReadDocumentToken(std::string_view text, size_t begin);

}  // namespace mdx
