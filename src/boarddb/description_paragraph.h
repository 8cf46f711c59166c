#pragma once
// The description of a found board printed as a paragraph: word by word from the cursor,
// a word that does not fit before column 80 starting the next row.

#include <string_view>

#include "ui/pc/pc.h"

namespace mdx {

// Prints the words of text (blanks separate them; several blanks count as one) from the
// cursor, each followed by a blank. A word longer than the room left on the row blanks
// the rest of the row and goes to column 1 of the next row, but never below row 25.
// Nothing passes column 80, so the window never scrolls. An empty text prints nothing.
void PrintDescriptionParagraph(Pc& pc, std::string_view text);

}  // namespace mdx
