#pragma once
// DIRLOAD: the scrolling list of the files matching a pattern, with its scroll bar, keys,
// clicks, auto-repeat while a button is held and the thumb drag.

#include <string>

#include "ui/pc/pc.h"

namespace mdx {

// The list holds the first this many matches (in the directory search's order).
inline constexpr int kMaxListedFiles = 1000;

// Lists the files matching `pattern` (ordinary files only) from the cursor cell down to
// row 24 at most and returns the chosen NAME.EXT without a directory. One match is
// returned at once without drawing; none shows "File not found", waits for a key and
// returns "". The list stays on the screen for the caller to clear.
std::string DIRLOAD(Pc& pc, int mouseFlag, const std::string& pattern);

}  // namespace mdx
