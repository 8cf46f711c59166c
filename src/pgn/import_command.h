#pragma once
// mardovex import [-d DIR] [-n] [-v] [--duplicates] FILE.pgn...
//
// One game file per PGN game, in DIR (the settings' game directory by default), named as
// import_names.h says; an existing file is never replaced, and a game whose headings and
// moves equal one already in DIR (or one imported before in this run) is skipped unless
// --duplicates. Moves are stored in the settings' translation notation, the owner decides
// the owner's colour (game_import.h). With -n the games are checked and nothing is
// written; -v names the file each game went to. Each game refused is reported on standard
// error with the file, its first line, its number and the reason, and each warning (a
// result the moves contradict) likewise; the others go on. A closing line on standard
// output says how many were written, refused and skipped, and what was dropped, joined,
// cut or changed. On a terminal, a long import shows its progress on standard error. Exit
// status 0 when every game came in, 1 when some were refused, 2 for a usage error, a
// missing directory or an input that cannot be read. "-" reads standard input.

#include <string>
#include <vector>

namespace mdx {

struct CommandIo;

int ImportCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace mdx
