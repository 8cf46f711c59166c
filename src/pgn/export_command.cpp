#include "pgn/export_command.h"

#include <memory>

#include "game/game_file.h"
#include "pgn/command_paths.h"
#include "pgn/command_settings.h"
#include "pgn/game_export.h"
#include "pgn/opening_tags.h"
#include "pgn/pgn_commands.h"
#include "ui/pc/cp437.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

constexpr int kUsageError = 2;

struct ExportOptions {
  std::string output;  // "" for standard output
  std::vector<std::string> paths;
  std::string error;
  bool help = false;
};

ExportOptions ParseExport(const std::vector<std::string>& args) {
  ExportOptions options;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-o") {
      if (i + 1 >= args.size()) {
        options.error = "-o needs a file name";
        return options;
      }
      options.output = args[++i];
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      options.error = "unknown option " + arg;
      return options;
    } else {
      options.paths.push_back(arg);
    }
  }
  return options;
}

// Where the PGN goes: standard output, or a file replaced at the end.
class Output {
 public:
  Output(CommandIo& io, std::unique_ptr<PendingFile> file) : io_(io), file_(std::move(file)) {}
  void write(const std::string& text) {
    if (file_)
      file_->write(text);
    else
      io_.out << text;
  }
  void finish() {
    if (file_)
      file_->commit();
    else
      io_.out.flush();
  }
  bool failed() const { return !file_ && !io_.out; }

 private:
  CommandIo& io_;
  std::unique_ptr<PendingFile> file_;
};

}  // namespace

int ExportCommand(const std::vector<std::string>& args, CommandIo& io) {
  const ExportOptions options = ParseExport(args);
  if (options.help) {
    io.out << PgnUsageText();
    return 0;
  }
  if (!options.error.empty()) {
    io.err << "mardovex export: " << options.error << "\n" << PgnUsageText();
    return kUsageError;
  }
  Dos dos(io.fs);
  std::vector<std::string> paths;
  if (options.paths.empty()) {
    paths.push_back(SettingsPath(dos, ReadCommandSettings(dos).gameDirectory));
  } else {
    for (const std::string& path : options.paths) paths.push_back(ArgumentPath(dos, path));
  }

  bool reported = false;
  std::unique_ptr<PendingFile> file;
  try {
    if (!options.output.empty()) file = io.fs.startReplace(ArgumentPath(dos, options.output));
  } catch (const PcError& error) {
    io.err << "mardovex export: cannot write " << options.output << ": " << ErrorText(error.code())
           << "\n";
    return 1;
  }
  Output output(io, std::move(file));
  const OpeningNames* openings = OpeningNamesFor("export", io.err);
  reported = openings == nullptr;
  int games = 0;
  const auto exportFile = [&](const std::string& path) {
    ExportedGame exported;
    try {
      // Read in place: a record is 300 texts, not to be moved about.
      const GameRecord game = ParseGameFile(io.fs.readFile(path));
      exported = ExportGame(game, openings);
    } catch (const PcError& error) {
      io.err << path << ": not read as a game file: " << ErrorText(error.code()) << "\n";
      reported = true;
      return;
    }
    if (exported.faultPly != 0) {
      io.err << path << ": ply " << exported.faultPly << ": \"" << SystemName(exported.faultEntry)
             << "\" " << exported.reason << "; the game is exported up to it\n";
      reported = true;
    }
    output.write(exported.text);
    ++games;
  };
  try {
    for (size_t i = 0; i < paths.size(); ++i) {
      const std::string& path = paths[i];
      const std::string& named = options.paths.empty() ? path : options.paths[i];
      if (io.fs.isDirectory(path)) {
        std::vector<std::string> files;
        try {
          files = GameFilesOf(dos, path);
        } catch (const PcError& error) {
          io.err << named << ": not listed: " << ErrorText(error.code()) << "\n";
          reported = true;
        }
        for (const std::string& game : files) exportFile(game);
      } else if (io.fs.exists(path)) {
        exportFile(path);
      } else {
        io.err << named << ": no such game file or directory\n";
        reported = true;
      }
    }
    output.finish();
  } catch (const PcError& error) {
    io.err << "mardovex export: cannot write " << options.output << ": " << ErrorText(error.code())
           << "\n";
    return 1;
  }
  if (output.failed()) {
    io.err << "mardovex export: cannot write the output\n";
    return 1;
  }
  if (!options.output.empty())
    io.out << "export: " << games << (games == 1 ? " game" : " games") << " written to "
           << options.output << "\n";
  return reported ? 1 : 0;
}

}  // namespace mdx
