#pragma once
// mardovex classify [-w] [PATH...]
//
// The opening of each game file named (a .GAM file, or a directory meaning its *.GAM files
// in the directory order; the settings' game directory when no PATH is given), one line a
// game on standard output: FILE, a tab, the ECO code, a tab, the name (both empty for a
// game whose moves reach no named position). With -w the name is also written into an
// Opening heading that is empty or "Not defined": only that line of the file changes, and
// the file is replaced once the new one is complete.
// Exit status 0 when all went well, 1 when a file could not be read or written or no game
// file was found, 2 for a usage error or when the opening names cannot be read.

#include <string>
#include <string_view>
#include <vector>

namespace mdx {

struct CommandIo;

int ClassifyCommand(const std::vector<std::string>& args, CommandIo& io);

// A game file's bytes with its Opening heading (line 5) replaced by heading, the line end
// and every other byte kept; the bytes unchanged when the file has no line 5.
std::string WithOpeningHeading(std::string_view bytes, std::string_view heading);

}  // namespace mdx
