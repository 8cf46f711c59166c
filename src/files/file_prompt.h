#pragma once
// The "Filename = " prompt every command asks its file with (DOSFILES), and its game-file
// form (PICKGAME).

#include "files/file_list.h"
#include "files/file_spec.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// Shows "Filename = " NAME.EXT at the cursor and returns the file the user
// settles on: Enter or a click inside the shown name keeps it as shown; typing starts the
// line editor on a new name or path (an empty entry keeps the old name; a directory alone
// keeps the old name and extension); F1, first or while editing, picks from the list of
// files matching the name (a name shorter than 8 characters also finds the longer names
// that begin with it); a file picked there comes back marked `listed`. `single` says
// whether a lone match is taken at once or shown first. Escape (at the prompt, while
// editing or in the list), a list without a match and a name that comes out empty all
// return `current` with the extension "Escape". Parts the user did not give stay as they
// were.
FileSpec DOSFILES(const Ui& ui, const FileSpec& current, SingleMatch single = SingleMatch::Take);

// DOSFILES for a game file: the extension becomes "GAM", and a typed name shorter than 8
// characters other than "*" becomes the pattern of the names beginning with it (after a
// cancel too). A file picked in the list keeps its exact name.
FileSpec PICKGAME(const Ui& ui, FileSpec current);

// What a question about a file that exists says where the name is a symbolic link:
// " (a link to TARGET)", the target as the link gives it; "" for any other name.
std::string LinkNote(Pc& pc, const std::string& path);

}  // namespace mdx
