#include "pgn/import_command.h"

#include <chrono>
#include <memory>

#include "game/game_file.h"
#include "game/game_names.h"
#include "pgn/command_paths.h"
#include "pgn/command_settings.h"
#include "pgn/game_import.h"
#include "pgn/import_names.h"
#include "pgn/pgn_commands.h"
#include "pgn/pgn_reader.h"
#include "ui/pc/cp437.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

constexpr int kUsageError = 2;

struct ImportOptions {
  std::string directory;  // "" for the settings' game directory
  bool check = false;     // -n
  std::vector<std::string> files;
  std::string error;
  bool help = false;
};

ImportOptions ParseImport(const std::vector<std::string>& args) {
  ImportOptions options;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-d") {
      if (i + 1 >= args.size()) {
        options.error = "-d needs a directory";
        return options;
      }
      options.directory = args[++i];
    } else if (arg == "-n") {
      options.check = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      options.error = "unknown option " + arg;
      return options;
    } else {
      options.files.push_back(arg);
    }
  }
  if (options.files.empty() && !options.help) options.error = "no PGN file named";
  return options;
}

std::string Plural(long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

struct Totals {
  long written = 0, refused = 0;
  long variations = 0, nags = 0, escapes = 0;
};

// The progress line on a terminal, every progressEvery (a quarter of a second) once the
// import has run that long, looked at every 64 games.
class Progress {
 public:
  explicit Progress(CommandIo& io) : io_(io), last_(Clock::now()) {}
  void update(long games) {
    if (!io_.errIsTerminal || (games & 63) != 0) return;
    const auto now = Clock::now();
    if (now - last_ < io_.progressEvery) return;
    last_ = now;
    io_.err << "\rimport: " << games << " games read" << std::flush;
    shown_ = true;
  }
  void clear() {
    if (shown_) io_.err << "\r                                        \r" << std::flush;
    shown_ = false;
  }

 private:
  using Clock = std::chrono::steady_clock;
  CommandIo& io_;
  Clock::time_point last_;
  bool shown_ = false;
};

}  // namespace

int ImportCommand(const std::vector<std::string>& args, CommandIo& io) {
  const ImportOptions options = ParseImport(args);
  if (options.help) {
    io.out << PgnUsageText();
    return 0;
  }
  if (!options.error.empty()) {
    io.err << "mardovex import: " << options.error << "\n" << PgnUsageText();
    return kUsageError;
  }
  Dos dos(io.fs);
  const CommandSettings settings = ReadCommandSettings(dos);
  const std::string directory = options.directory.empty()
                                    ? SettingsPath(dos, settings.gameDirectory)
                                    : ArgumentPath(dos, options.directory);
  const std::string shownDirectory =
      options.directory.empty() ? SystemName(settings.gameDirectory) : options.directory;
  if (!io.fs.isDirectory(directory)) {
    io.err << "mardovex import: " << shownDirectory << " is not a directory\n";
    return 1;
  }
  std::unique_ptr<FreeGameNames> names;
  if (!options.check) {
    try {
      names = std::make_unique<FreeGameNames>(NamesIn(dos, directory));
    } catch (const PcError& error) {
      io.err << "mardovex import: " << shownDirectory << ": " << ErrorText(error.code()) << "\n";
      return 1;
    }
  }
  const ImportSettings importSettings{settings.ownerName, settings.translation};

  Totals totals;
  Progress progress(io);
  GameRecord record;  // one for every game: a record is 300 texts
  long read = 0;
  bool stopped = false;
  BulkWrites bulk(io.fs);  // the games made durable once, at the end
  for (const std::string& file : options.files) {
    if (stopped) break;
    std::string error;
    std::unique_ptr<std::istream> in = io.open(file == "-" ? file : ArgumentPath(dos, file), error);
    if (!in) {
      progress.clear();
      io.err << file << ": " << error << "\n";
      ++totals.refused;
      continue;
    }
    PgnReader reader(*in);
    PgnGame pgn;
    while (!stopped && reader.next(pgn)) {
      progress.update(++read);
      const std::string where = file + ":" + std::to_string(pgn.firstLine) + ": ";
      if (pgn.junk) {
        progress.clear();
        io.err << where << pgn.fault << "\n";
        ++totals.refused;
        continue;
      }
      const ImportVerdict imported = ImportGameInto(pgn, importSettings, record);
      if (!imported.ok) {
        progress.clear();
        io.err << where << "game " << pgn.number << " refused: " << imported.reason;
        if (imported.line != 0 && imported.line != pgn.firstLine)
          io.err << " (line " << imported.line << ")";
        io.err << "\n";
        ++totals.refused;
        continue;
      }
      if (options.check) {
        ++totals.written;
        continue;
      }
      try {
        const std::string bytes = FormatGameFile(record);
        const std::string proposal = ProposedGameName(record);
        for (;;) {
          const std::string name = names->take(proposal);
          const std::string path =
              directory + (directory.back() == '/' ? "" : "/") + SystemName(name + ".GAM");
          if (io.fs.createFile(path, bytes)) break;
          names->markTaken(name);  // written meanwhile by someone else
        }
        ++totals.written;
      } catch (const PcError& e) {
        progress.clear();
        io.err << where << "game " << pgn.number << " not written: " << ErrorText(e.code())
               << "; the import stops here\n";
        ++totals.refused;
        stopped = true;
      }
    }
    totals.variations += reader.variations();
    totals.nags += reader.nags();
    totals.escapes += reader.escapes();
  }
  progress.clear();
  try {
    bulk.finish();
  } catch (const PcError& e) {
    io.err << "mardovex import: " << shownDirectory << ": " << ErrorText(e.code())
           << "; the games written may not be on the disk\n";
    return 2;
  }

  io.out << "import: "
         << (options.check
                 ? Plural(totals.written, "game", "games") + " checked, none written"
                 : Plural(totals.written, "game", "games") + " written to " + shownDirectory)
         << ", " << totals.refused << " refused";
  if (totals.variations + totals.nags + totals.escapes > 0)
    io.out << "; dropped " << Plural(totals.variations, "variation", "variations") << ", "
           << Plural(totals.nags, "NAG", "NAGs") << ", "
           << Plural(totals.escapes, "% line", "% lines");
  io.out << "\n";
  return totals.refused == 0 ? 0 : 1;
}

}  // namespace mdx
