#pragma once
// The "Filename = " prompt every command asks its file with (DOSFILES), and its game-file
// form (PICKGAME).

#include "files/file_spec.h"
#include "ui/pc/pc.h"

namespace mdx {

// Shows "Filename = " NAME.EXT at the cursor and returns the file the user
// settles on: Enter or a click inside the shown name keeps it; typing starts the line
// editor on a new name or path (an empty entry keeps the old name; a directory alone keeps
// the old name and extension); F1, first or while editing, picks from the list of matching
// files. Escape, at the prompt or while editing, returns `current` with the extension
// "Escape". Parts the user did not give stay as they were.
FileSpec DOSFILES(Pc& pc, int mouseFlag, const FileSpec& current);

// DOSFILES for a game file: the extension becomes "GAM", and a returned name shorter than
// 8 characters other than "*" becomes its 8-character '?' pattern (after a cancel too).
FileSpec PICKGAME(Pc& pc, int mouseFlag, FileSpec current);

}  // namespace mdx
