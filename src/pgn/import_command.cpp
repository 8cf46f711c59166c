#include "pgn/import_command.h"

#include <chrono>
#include <memory>
#include <unordered_map>

#include "game/game_file.h"
#include "game/game_names.h"
#include "pgn/command_paths.h"
#include "pgn/command_settings.h"
#include "pgn/game_import.h"
#include "pgn/import_names.h"
#include "pgn/opening_tags.h"
#include "pgn/pgn_commands.h"
#include "pgn/pgn_reader.h"
#include "ui/pc/cp437.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

constexpr int kFatal = 2;  // a usage error, a missing directory or input file

struct ImportOptions {
  std::string directory;    // "" for the settings' game directory
  bool check = false;       // -n
  bool verbose = false;     // -v: where each game went
  bool duplicates = false;  // --duplicates: keep games the directory already holds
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
    } else if (arg == "-v") {
      options.verbose = true;
    } else if (arg == "--duplicates") {
      options.duplicates = true;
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
  long written = 0, refused = 0, duplicates = 0;
  long variations = 0, nags = 0, escapes = 0, commands = 0;
  ImportChanges changes;
};

// "; dropped 2 variations, 1 NAG", "; changed 3 characters": the counts that are not 0.
std::string CountsText(
    const char* verb,
    std::initializer_list<std::pair<long, std::pair<const char*, const char*>>> counts) {
  std::string text;
  for (const auto& [count, words] : counts) {
    if (count == 0) continue;
    text += text.empty() ? std::string("; ") + verb + " " : std::string(", ");
    text += Plural(count, words.first, words.second);
  }
  return text;
}

// What the closing line says beyond the games written and refused.
std::string ChangesText(const Totals& totals) {
  const ImportChanges& c = totals.changes;
  return CountsText("skipped", {{totals.duplicates, {"duplicate", "duplicates"}}}) +
         CountsText("dropped", {{totals.variations, {"variation", "variations"}},
                                {totals.nags, {"NAG", "NAGs"}},
                                {totals.escapes, {"% line", "% lines"}},
                                {totals.commands, {"comment command", "comment commands"}},
                                {c.droppedComments, {"comment", "comments"}},
                                {c.droppedTags, {"tag", "tags"}}}) +
         CountsText("joined", {{c.joinedComments, {"comment", "comments"}}}) +
         CountsText("cut", {{c.cutComments, {"comment", "comments"}},
                            {c.cutTags, {"tag value", "tag values"}}}) +
         CountsText("changed", {{c.characters, {"character", "characters"}}});
}

// The keys of the games a directory holds, and their file names.
std::unordered_map<GameKey, std::string, GameKeyHash> GamesIn(Dos& dos,
                                                              const std::string& directory) {
  std::unordered_map<GameKey, std::string, GameKeyHash> keys;
  for (const std::string& path : GameFilesOf(dos, directory)) {
    try {
      const GameRecord game = ParseGameFile(dos.fileSystem().readFile(path));
      keys.emplace(KeyOfGame(game), path.substr(path.rfind('/') + 1));
    } catch (const PcError&) {
      // Not a game file the program reads: nothing to be a duplicate of.
    }
  }
  return keys;
}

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
    return kFatal;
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
    return kFatal;
  }
  std::unique_ptr<FreeGameNames> names;
  std::unordered_map<GameKey, std::string, GameKeyHash> known;
  try {
    if (!options.check) names = std::make_unique<FreeGameNames>(NamesIn(dos, directory));
    if (!options.duplicates) known = GamesIn(dos, directory);
  } catch (const PcError& error) {
    io.err << "mardovex import: " << shownDirectory << ": " << ErrorText(error.code()) << "\n";
    return kFatal;
  }
  const ImportSettings importSettings{settings.ownerName, settings.translation,
                                      OpeningNamesFor("import", io.err)};

  Totals totals;
  Progress progress(io);
  GameRecord record;  // one for every game: a record is 300 texts
  long read = 0;
  bool stopped = false, fatal = false;
  BulkWrites bulk(io.fs);  // the games made durable once, at the end
  for (const std::string& file : options.files) {
    if (stopped) break;
    std::string error;
    std::unique_ptr<std::istream> in = io.open(file == "-" ? file : ArgumentPath(dos, file), error);
    if (!in) {
      progress.clear();
      io.err << file << ": " << error << "\n";
      fatal = true;
      break;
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
      if (!imported.warning.empty()) {
        progress.clear();
        io.err << where << "game " << pgn.number << ": " << imported.warning << "\n";
      }
      const GameKey key = options.duplicates ? GameKey{} : KeyOfGame(record);
      if (!options.duplicates) {
        if (const auto same = known.find(key); same != known.end()) {
          ++totals.duplicates;
          if (options.verbose)
            io.out << where << "game " << pgn.number << " skipped: the same game as "
                   << SystemName(same->second) << "\n";
          continue;
        }
      }
      totals.changes += imported.changes;
      if (options.check) {
        if (!options.duplicates) known.emplace(key, "game " + std::to_string(pgn.number));
        ++totals.written;
        continue;
      }
      try {
        const std::string bytes = FormatGameFile(record);
        const std::string proposal = ProposedGameName(record);
        std::string name;
        for (;;) {
          name = names->take(proposal) + ".GAM";
          const std::string path =
              directory + (directory.back() == '/' ? "" : "/") + SystemName(name);
          if (io.fs.createFile(path, bytes)) break;
          names->markTaken(name.substr(0, name.size() - 4));  // written meanwhile by someone else
        }
        if (!options.duplicates) known.emplace(key, name);
        if (options.verbose)
          io.out << where << "game " << pgn.number << " written to " << SystemName(name) << "\n";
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
    totals.commands += reader.commands();
  }
  progress.clear();
  try {
    bulk.finish();
  } catch (const PcError& e) {
    io.err << "mardovex import: " << shownDirectory << ": " << ErrorText(e.code())
           << "; the games written may not be on the disk\n";
    return kFatal;
  }

  io.out << "import: "
         << (options.check
                 ? Plural(totals.written, "game", "games") + " checked, none written"
                 : Plural(totals.written, "game", "games") + " written to " + shownDirectory)
         << ", " << totals.refused << " refused" << ChangesText(totals) << "\n";
  if (fatal) return kFatal;
  return totals.refused == 0 ? 0 : 1;
}

}  // namespace mdx
