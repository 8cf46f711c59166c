#pragma once
// The command-line interface beside the screens: "mardovex export|import|fen|classify ...", run
// before the screen program starts and without it.
//
//   export [-o OUT.pgn] [PATH...]     PGN of game files (see export_command.h)
//   import [-d DIR] [-n] FILE.pgn...  game files of PGN games (see import_command.h)
//   fen [GAMEFILE] [PLY]              the FEN of a game's position (see fen_command.h)
//   classify [-w] [PATH...]           opening names of game files (see classify_command.h)
//   search|tree (--fen FEN | --game FILE [--ply N]) [DIR]
//                                     games through a position, moves played from it
//                                     (see position_commands.h)

#include <chrono>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace mdx {

class FileSystem;

// Where a command reads and writes.
struct CommandIo {
  FileSystem& fs;
  std::ostream& out;
  std::ostream& err;
  // Opens an input file for streaming; null (with the reason in error) when it cannot be
  // read. "-" is standard input.
  std::function<std::unique_ptr<std::istream>(const std::string& path, std::string& error)> open;
  bool errIsTerminal = false;  // progress is shown only on a terminal
  std::chrono::milliseconds progressEvery{250};
};

// Whether the first argument names one of the commands.
bool IsPgnCommand(const std::string& word);
// Runs the command of args (args[0] is its name); returns the exit status.
int RunPgnCommand(const std::vector<std::string>& args, CommandIo& io);
// The same on the real file system, standard input, output and error.
int RunPgnCommand(const std::vector<std::string>& args);

// The lines the commands add to "mardovex --help".
std::string PgnUsageText();

// An input opener for a file system held in memory (tests): the whole file is read.
std::function<std::unique_ptr<std::istream>(const std::string&, std::string&)> MemoryOpener(
    FileSystem& fs);

}  // namespace mdx
