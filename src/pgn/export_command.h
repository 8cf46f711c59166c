#pragma once
// mardovex export [-o OUT.pgn] [PATH...]
//
// PGN for the game files named: a .GAM file, or a directory meaning its *.GAM files in the
// directory order; the settings' game directory when no PATH is given. To standard output,
// or to OUT.pgn (replaced when the export is complete). Each game file that cannot be read,
// and each game whose moves stop at an entry that cannot be read as a move, is reported
// on standard error with the file (and ply); such a game is exported up to that entry.
// Exit status 0 when nothing was reported, 1 otherwise (2 for a usage error).

#include <string>
#include <vector>

namespace mdx {

struct CommandIo;

int ExportCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace mdx
