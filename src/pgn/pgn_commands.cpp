/*
 * Sends a command line to the command its first word names, along with the file system, the
 * streams and the input opener it is to use. The form with only args builds these for the real
 * system, calls the other form and turns a PcError into a message and status 2. The real opener
 * streams its input and MemoryOpener holds the whole file in memory, but both answer a failure
 * with null and a reason.
 */
#include "pgn/pgn_commands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "pgn/classify_command.h"
#include "pgn/command_paths.h"
#include "pgn/export_command.h"
#include "pgn/fen_command.h"
#include "pgn/import_command.h"
#include "pgn/position_commands.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

// Standard input, not owned.
class StandardInput : public std::istream {
 public:
  // An istream does not delete its buffer, so this object can be destroyed through its unique_ptr
  // and std::cin still has its own.
  StandardInput() : std::istream(std::cin.rdbuf()) {}
};

// Only regular files are read, and opening one never waits on a FIFO or a device.
std::unique_ptr<std::istream> OpenRealFile(const std::string& path, std::string& error) {
  // Tested before the path is looked up, so a file really named "-" has to be given as "./-".
  if (path == "-") return std::make_unique<StandardInput>();
  struct stat st {};
  // stat follows symbolic links, so a link to an ordinary file is accepted.
  if (::stat(path.c_str(), &st) != 0) {
    error = "no such file";
    return nullptr;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not an ordinary file";
    return nullptr;
  }
  auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*in) {
    error = "cannot be opened";
    return nullptr;
  }
  return in;
}

}  // namespace

bool IsPgnCommand(const std::string& word) {
  return word == "export" || word == "import" || word == "fen" || word == "classify" ||
         IsPositionCommand(word);
}

int RunPgnCommand(const std::vector<std::string>& args, CommandIo& io) {
  // Keeps args[0] below from being read in an empty list.
  if (args.empty()) return 2;
  if (args[0] == "export") return ExportCommand(args, io);
  if (args[0] == "import") return ImportCommand(args, io);
  if (args[0] == "classify") return ClassifyCommand(args, io);
  if (IsPositionCommand(args[0])) return PositionCommand(args, io);
  // The remaining case is "fen", but a word that IsPgnCommand refuses would end up here too, so
  // that test belongs before the call.
  return FenCommand(args, io);
}

int RunPgnCommand(const std::vector<std::string>& args) {
  // Has to come before the first input or output on the standard streams; after it, C stdio and
  // the C++ streams no longer keep a common order.
  std::ios::sync_with_stdio(false);
  std::unique_ptr<FileSystem> fs = MakeRealFileSystem();
  // io refers to *fs without owning it, so fs has to stay alive until the command returns.
  CommandIo io{*fs, std::cout, std::cerr, OpenRealFile, ::isatty(STDERR_FILENO) == 1};
  try {
    const int status = RunPgnCommand(args, io);
    std::cout.flush();
    return status;
  } catch (const PcError& error) {
    // args[0] exists here, because an empty list returns 2 above without throwing.
    std::cerr << "mardovex " << args[0] << ": failed: " << ErrorText(error.code()) << "\n";
    return 2;
  }
}

std::function<std::unique_ptr<std::istream>(const std::string&, std::string&)> MemoryOpener(
    FileSystem& fs) {
  // The opener keeps a reference, so the file system must outlive it. A path of "-" has no special
  // meaning here and goes to readFile like another name.
  return [&fs](const std::string& path, std::string& error) -> std::unique_ptr<std::istream> {
    try {
      return std::make_unique<std::istringstream>(fs.readFile(path));
    } catch (const PcError&) {
      error = "no such file";
      return nullptr;
    }
  };
}

std::string PgnUsageText() {
  return "PGN, FEN and opening names, for other chess programs (no screen):\n"
         "  mardovex export [-o OUT.pgn] [PATH...]\n"
         "                         PGN of the game files named (a .GAM file, or a directory's\n"
         "                         *.GAM files by date, round and name); the game directory\n"
         "                         by default; to standard output unless -o (\"-o -\" too)\n"
         "  mardovex import [-d DIR] [-n] [-v] [--duplicates] FILE.pgn...\n"
         "                         one game file per PGN game, checked move by move, in DIR\n"
         "                         (the game directory by default); existing files are kept,\n"
         "                         games already there skipped (unless --duplicates);\n"
         "                         -n checks without writing; -v names each file written;\n"
         "                         \"-\" reads standard input\n"
         "  mardovex fen [GAMEFILE] [PLY]\n"
         "  mardovex fen FILE.pgn [GAME] [PLY]\n"
         "                         the FEN after PLY half-moves (default: the position the\n"
         "                         game was saved at, the end of a PGN game)\n"
         "  mardovex classify [-w] [PATH...]\n"
         "                         FILE, ECO code and opening name of each game, named from\n"
         "                         its moves; -w writes the name into an Opening heading\n"
         "                         that is empty or \"Not defined\"\n"
         "  mardovex search (--fen FEN | --game FILE [--ply N]) [-o OUT] [DIR]\n"
         "                         every game and ply of DIR (the game directory by default)\n"
         "                         where the position stands\n"
         "  mardovex tree (--fen FEN | --game FILE [--ply N]) [-o OUT] [DIR]\n"
         "                         the moves played from the position, with their results\n";
}

}  // namespace mdx
