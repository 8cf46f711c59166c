#pragma once
// PRTPARAG: a text printed on the screen word by word from the cursor, wrapping before a
// word that would not fit on the row.

#include <string_view>

#include "ui/input.h"
#include "ui/pc/pc.h"

namespace mdx {

// Words are separated by blanks (several blanks count as one). A word that does not fit
// in the rest of the row blanks that rest and goes to column 1 of the next row, never
// below row 25 (there it overwrites the last row); each word is followed by one blank. A
// word longer than 78 characters is cut into pieces of 78, so every piece fits on a row.
// Returns the cursor's row and column at the end (where it started for an empty text).
TextCell PRTPARAG(Pc& pc, std::string_view text);

}  // namespace mdx
