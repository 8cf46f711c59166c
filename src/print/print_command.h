#pragma once
// "mardovex print": one of the five game reports of a game file, without the screen, as PDF
// (or text, or the printer's raw bytes) to a file, standard output or the printer.
//
//   print [--report game|score|board|postal|captured] [--format pdf|text|raw] [-o OUT] GAMEFILE
//
// The report is the one the Print menu makes for the printer, from the game as saved (its
// board and ply) and the settings file of the working directory (the owner's name). The
// format is --format, else MARDOVEX_PRINT_FORMAT, else PDF; without -o the job goes where
// MARDOVEX_PRINTER says (the default "|lp" is told the job is PDF or text). OUT is replaced
// only once complete; "-" is standard output, and "-" as GAMEFILE standard input.
// Exit status: 0 printed, 1 the game file could not be read, 2 a wrong command line, no
// PDF in this build, or a printer or an output that failed.

#include <string>
#include <vector>

namespace mdx {

inline bool IsPrintCommand(const std::string& word) { return word == "print"; }
int RunPrintCommand(const std::vector<std::string>& args);
std::string PrintUsageText();

}  // namespace mdx
