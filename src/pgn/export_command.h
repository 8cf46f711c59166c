#pragma once
// mardovex export [-o OUT.pgn] [PATH...]
//
// PGN for the game files named: a .GAM file, or a directory meaning its *.GAM files
// ordered by their games' date, then round, then name; the settings' game directory when
// no PATH is given. To standard output ("-o -" too), or to OUT.pgn, replaced only when
// the export is complete. Each game file that cannot be read, and each game whose moves
// stop at an entry that cannot be read as a move, is reported on standard error with the
// file (and ply); such a game is exported up to that entry, with the result "*". Exit
// status 0 when nothing was reported, 1 otherwise, 2 for a usage error, a missing input
// or an output that cannot be written (the output file then stays as it was).

#include <string>
#include <vector>

namespace mdx {

struct CommandIo;

int ExportCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace mdx
