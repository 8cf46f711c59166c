#pragma once
// DIRLOAD: the scrolling list of the files matching a pattern, with its scroll bar, keys,
// clicks, auto-repeat while a button is held and the thumb drag.

#include <string>

#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// The list holds the first this many matches (in the directory search's order).
inline constexpr int kMaxListedFiles = 1000;

// What the list does when exactly one file matches: take it without drawing anything, or
// show it on a one-row list so that the user sees it (a command about to replace it).
enum class SingleMatch { Take, Show };

// Lists the files matching `pattern` (ordinary files only) from the cursor cell down to
// row 24 at most and returns the chosen NAME.EXT, without a directory and spelled as the
// directory holds it. Returns "" when nothing was chosen: Escape in the list, or no match
// (after "File not found" and a key). The list stays on the screen for the caller to clear.
std::string DIRLOAD(const Ui& ui, const std::string& pattern,
                    SingleMatch single = SingleMatch::Take);

// A name as a row of the list shows it, in at most 13 columns: a longer name keeps its
// first and last characters and its extension, with "~" where the middle was cut
// ("CLUBCHAMPIONSHIP12.GAM" shows as "CLUB~IP12.GAM"), so names that differ at the end
// stay apart.
std::string ShownFileName(const std::string& name);

}  // namespace mdx
