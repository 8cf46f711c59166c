#pragma once
// mardovex import [-d DIR] [-n] FILE.pgn...
//
// One game file per PGN game, in DIR (the settings' game directory by default), named as
// import_names.h says; an existing file is never replaced. Moves are stored in the
// settings' translation notation, the owner decides the owner's colour (game_import.h).
// With -n the games are checked and nothing is written. Each game refused is reported on
// standard error with the file, its first line, its number and the reason; the others go
// on. A closing line on standard output says how many were written and refused, and what
// was dropped (variations, NAGs, "%" lines). On a terminal, a long import shows its
// progress on standard error. Exit status 0 when every game came in, 1 otherwise (2 for a
// usage error). "-" reads standard input.

#include <string>
#include <vector>

namespace mdx {

struct CommandIo;

int ImportCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace mdx
