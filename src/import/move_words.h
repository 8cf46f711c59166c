#pragma once
// Cutting the move lines of a marked-up game into move words, and the file into lines.

#include <string>
#include <string_view>
#include <vector>

namespace mdx {

// The lines of a text: CR LF, LF or a lone CR ends a line; a last line without an ending
// counts too (an empty text has no line).
std::vector<std::string_view> SplitTextLines(std::string_view text);

// True for a byte that ends a move word: a blank, a tab or other control character, or the
// no-break space (255).
bool IsWordBreak(unsigned char c);

// The move words of one line. A word starts at a character above "A", at "0-" (castling
// with zeros, 0-1) or at four digits 1 to 8 (a numeric move such as 5254); what stands
// before a start (move numbers "12.", punctuation, results such as 1-0) is skipped. A word
// runs to the next word break, which is not part of it.
std::vector<std::string> SplitMoveWords(std::string_view line);

}  // namespace mdx
