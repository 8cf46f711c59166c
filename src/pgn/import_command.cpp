#include "pgn/import_command.h"

#include <chrono>
#include <functional>
#include <memory>
#include <unordered_map>

#include "game/game_file.h"
#include "game/game_names.h"
#include "pgn/command_paths.h"
#include "pgn/command_settings.h"
#include "pgn/game_import.h"
#include "pgn/import_names.h"
#include "pgn/opening_tags.h"
#include "pgn/ordered_work.h"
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

// What the reader dropped in a whole input, outside games too.
struct ReaderCounts {
  long variations = 0, nags = 0, escapes = 0, commands = 0;
};

// A game of the input and what is made of it before it is taken in order.
struct ImportSlot {
  // With helper threads, a game read whole and well is handed over as its bytes, which
  // the thread that works on it reads again: a few lines of memory for the reading thread
  // to write instead of the lists of a game.
  bool asText = false;
  std::string text;  // asText: the bytes game.bytes views
  PgnReader::GameText game;
  PgnGame pgn;
  ReaderCounts counts;  // the reader's, once it has read the game
  ImportVerdict verdict;
  GameKey key;           // unless --duplicates
  bool written = false;  // the bytes and the proposed name are made
  std::string bytes, proposal;
  int error = 0;  // not written: why the bytes could not be made
};

// Games per batch of work: a few hundred microseconds of it, so that handing batches
// between threads costs little beside it.
constexpr size_t kGamesPerBatch = 32;
constexpr int kMaxHelpers = 15;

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
  // first: what is said before anything is printed.
  Progress(CommandIo& io, std::function<void()> first)
      : io_(io), first_(std::move(first)), last_(Clock::now()) {}
  void update(long games) {
    if (!io_.errIsTerminal || (games & 63) != 0) return;
    const auto now = Clock::now();
    if (now - last_ < io_.progressEvery) return;
    last_ = now;
    first_();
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
  std::function<void()> first_;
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
  // Read while the settings, the directory and the first games are.
  OpeningsLoading openings("import");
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
  const ImportSettings importSettings{settings.ownerName, settings.translation, &openings};
  // Why the opening names cannot be had is said before anything else.
  const auto said = [&] { openings.said(io.err); };

  Totals totals;
  Progress progress(io, said);
  long read = 0;
  bool stopped = false, fatal = false;
  BulkWrites bulk(io.fs);  // the games made durable once, at the end
  // A game in the order of the input: false when the import stops at it.
  const auto TakeGame = [&](ImportSlot& slot, const std::string& file) {
    said();
    const PgnGame& pgn = slot.pgn;
    const std::string where = file + ":" + std::to_string(pgn.firstLine) + ": ";
    if (pgn.junk) {
      progress.clear();
      io.err << where << pgn.fault << "\n";
      ++totals.refused;
      return true;
    }
    const ImportVerdict& imported = slot.verdict;
    if (!imported.ok) {
      progress.clear();
      io.err << where << "game " << pgn.number << " refused: " << imported.reason;
      if (imported.line != 0 && imported.line != pgn.firstLine)
        io.err << " (line " << imported.line << ")";
      io.err << "\n";
      ++totals.refused;
      return true;
    }
    if (!imported.warning.empty()) {
      progress.clear();
      io.err << where << "game " << pgn.number << ": " << imported.warning << "\n";
    }
    if (!options.duplicates) {
      if (const auto same = known.find(slot.key); same != known.end()) {
        ++totals.duplicates;
        if (options.verbose)
          io.out << where << "game " << pgn.number << " skipped: the same game as "
                 << SystemName(same->second) << "\n";
        return true;
      }
    }
    totals.changes += imported.changes;
    if (options.check) {
      if (!options.duplicates) known.emplace(slot.key, "game " + std::to_string(pgn.number));
      ++totals.written;
      return true;
    }
    try {
      if (!slot.written) throw PcError(slot.error);
      std::string name;
      for (;;) {
        name = names->take(slot.proposal) + ".GAM";
        const std::string path =
            directory + (directory.back() == '/' ? "" : "/") + SystemName(name);
        if (io.fs.createFile(path, slot.bytes)) break;
        names->markTaken(name.substr(0, name.size() - 4));  // written meanwhile by someone else
      }
      if (!options.duplicates) known.emplace(slot.key, name);
      if (options.verbose)
        io.out << where << "game " << pgn.number << " written to " << SystemName(name) << "\n";
      ++totals.written;
    } catch (const PcError& e) {
      progress.clear();
      io.err << where << "game " << pgn.number << " not written: " << ErrorText(e.code())
             << "; the import stops here\n";
      ++totals.refused;
      return false;
    }
    return true;
  };
  // Each game is checked, keyed and formatted on any thread; what is printed, the names
  // taken, the duplicates found and the files written follow the order of the input.
  OrderedWork<ImportSlot, GameRecord> work(
      HelperThreads(kMaxHelpers), kGamesPerBatch, [&](ImportSlot& slot, GameRecord& record) {
        slot.written = false;
        if (slot.asText) {
          slot.game.bytes = slot.text;
          PgnReader again(slot.game);
          again.next(slot.pgn);
        }
        if (slot.pgn.junk) return;
        slot.verdict = ImportGameInto(slot.pgn, importSettings, record);
        if (!slot.verdict.ok) return;
        if (!options.duplicates) slot.key = KeyOfGame(record);
        if (options.check) return;
        try {
          slot.bytes = FormatGameFile(record);
          slot.proposal = ProposedGameName(record);
          slot.written = true;
        } catch (const PcError& e) {
          slot.error = e.code();
        }
      });
  for (const std::string& file : options.files) {
    if (stopped) break;
    std::string error;
    std::unique_ptr<std::istream> in = io.open(file == "-" ? file : ArgumentPath(dos, file), error);
    if (!in) {
      progress.clear();
      said();
      io.err << file << ": " << error << "\n";
      fatal = true;
      break;
    }
    PgnReader reader(*in);
    ReaderCounts counts;  // the reader's, up to the last game taken
    PgnGame ahead;        // with helpers: the game as this thread reads it
    const auto fill = [&](ImportSlot& slot) {
      slot.asText = false;
      if (!work.helped()) {
        if (!reader.next(slot.pgn)) return false;
      } else {
        if (!reader.next(ahead)) return false;
        const PgnReader::GameText& text = reader.text();
        slot.asText = text.kept && !ahead.junk && ahead.fault.empty();
        if (slot.asText) {
          slot.game = text;
          slot.text.assign(text.bytes);
        } else {
          slot.pgn = ahead;
        }
      }
      progress.update(++read);
      slot.counts =
          ReaderCounts{reader.variations(), reader.nags(), reader.escapes(), reader.commands()};
      return true;
    };
    const auto take = [&](ImportSlot& slot) {
      counts = slot.counts;
      stopped = !TakeGame(slot, file);
      return !stopped;
    };
    work.run(fill, take);
    if (!stopped)
      counts =
          ReaderCounts{reader.variations(), reader.nags(), reader.escapes(), reader.commands()};
    totals.variations += counts.variations;
    totals.nags += counts.nags;
    totals.escapes += counts.escapes;
    totals.commands += counts.commands;
  }
  progress.clear();
  said();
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
