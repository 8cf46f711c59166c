/*
 * Runs the "search" and "tree" commands, which look up one chess position among the game files of
 * a directory. The options give the position, as a FEN or as a point in a saved game, and it is
 * settled before the directory is touched. An index of the directory's games is then refreshed and
 * saved to its cache, and asked for the games that reach the position or for the moves played from
 * it. Results are tab-separated lines for standard output or a file, while messages and progress
 * go to the error stream. The return value tells a result, an empty result and a failure apart.
 */
#include "pgn/position_commands.h"

#include <charconv>
#include <chrono>

#include "game/game_file.h"
#include "game/game_headings.h"
#include "pgn/command_paths.h"
#include "pgn/command_settings.h"
#include "pgn/fen_command.h"
#include "pgn/heading_tags.h"
#include "pgn/pgn_commands.h"
#include "positions/position_index.h"
#include "rules/fen.h"
#include "ui/pc/cp437.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

// What PositionCommand returns: 1 is a run that worked but had no line to give, 2 one that could
// not be carried out.
constexpr int kFound = 0, kNotFound = 1, kFatal = 2;

// The has flags tell an option given with an empty value from one not given. A non-empty error
// means the other fields may be incomplete.
struct PositionOptions {
  std::string fen, game, output, directory;
  bool hasFen = false, hasGame = false, help = false;
  int ply = -1;  // -1: the position the game was saved at
  std::string error;
};

// The whole text must be a number that fits an int: "12x" stops before the x and fails, and "-3"
// is parsed but refused by the last test. ply may have been changed even when this returns false.
bool ReadPly(const std::string& text, int& ply) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ply);
  return error == std::errc() && end == text.data() + text.size() && ply >= 0;
}

// Skips args[0], the command word, and stops at the first error. Whether the options fit together
// is checked only after the loop, so their order does not matter.
PositionOptions ParseOptions(const std::vector<std::string>& args) {
  PositionOptions options;
  std::vector<std::string> paths;
  for (size_t i = 1; i < args.size() && options.error.empty(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "--fen" || arg == "--game" || arg == "--ply" || arg == "-o";
    // Checked before the branches below, so that each ++i there stays inside args. The value is
    // taken as it stands, even when it starts with "-", as in "-o -".
    if (takesValue && i + 1 >= args.size()) {
      options.error = arg + " needs a value";
    } else if (arg == "--fen") {
      options.fen = args[++i];
      options.hasFen = true;
    } else if (arg == "--game") {
      options.game = args[++i];
      options.hasGame = true;
    } else if (arg == "--ply") {
      if (!ReadPly(args[++i], options.ply)) options.error = "--ply needs a number of half-moves";
    } else if (arg == "-o") {
      options.output = args[++i];
    } else if (arg == "--help" || arg == "-h") {
      // A lone "-" is too short for this test and is taken as a path.
      options.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      options.error = "unknown option " + arg;
    } else {
      paths.push_back(arg);
    }
  }
  // Asking for help needs no position, so the checks below are skipped for it.
  if (!options.error.empty() || options.help) return options;
  // Equal flags mean that neither or both were given, and both cases are refused.
  if (options.hasFen == options.hasGame)
    options.error = "expected one position: --fen FEN or --game FILE";
  else if (options.hasFen && options.ply >= 0)
    options.error = "--ply goes with --game";
  else if (paths.size() > 1)
    options.error = "expected one directory";
  else if (paths.size() == 1)
    options.directory = paths[0];
  return options;
}

// The position asked for, or a message saying why there is none.
std::optional<Position> AskedPosition(const PositionOptions& options, CommandIo& io, Dos& dos,
                                      std::string& error) {
  if (options.hasFen) {
    FenRead read = ParseFen(options.fen);
    if (!read.position) error = "not a FEN: " + read.error;
    return read.position;
  }
  const std::string path = ArgumentPath(dos, options.game);
  GameRecord game;
  try {
    // Raised here so that a directory is reported by the same handler and in the same form as a
    // file that cannot be read.
    if (io.fs.isDirectory(path)) RaiseError(kErrorNoAccess);
    game = ParseGameFile(io.fs.readFile(path));
  } catch (const PcError& failure) {
    error = options.game + ": not read as a game file: " + ErrorText(failure.code());
    return std::nullopt;
  }
  // An explicit --ply wins, 0 included. Otherwise the saved ply is taken less one, so 5 asks for
  // the position after 4 half-moves, and a saved 0 stays 0.
  const int ply = options.ply >= 0 ? options.ply : (game.ply > 0 ? game.ply - 1 : 0);
  const PositionAt at = PositionAfter(game, ply);
  if (!at.ok) {
    error = options.game + ": " + at.error;
    return std::nullopt;
  }
  return at.position;
}

// Shows how far the reading of game files has come, on a terminal only.
class ProgressLine {
 public:
  explicit ProgressLine(CommandIo& io) : io_(io) {}
  // Redraws one line by starting it with a carriage return. Calls that come sooner than
  // progressEvery after the last drawing are skipped, except the one where done reaches total, so
  // the final count is shown.
  void show(size_t done, size_t total) {
    const auto now = std::chrono::steady_clock::now();
    if (done == shownDone_ || (done < total && now - last_ < io_.progressEvery)) return;
    last_ = now;
    shownDone_ = done;
    io_.err << "\rpositions: read " << done << " of " << total << " game files" << std::flush;
    shown_ = true;
  }
  void finish() {
    // Ends the progress line so that later messages start on a line of their own; if nothing was
    // drawn, no blank line appears.
    if (shown_) io_.err << "\n";
  }

 private:
  CommandIo& io_;
  std::chrono::steady_clock::time_point last_{};
  size_t shownDone_ = 0;
  bool shown_ = false;
};

// "White - Black, Date, Result" of a game's headings, as the PGN tags give them.
std::string GameLine(const GameHeadings& headings, GameRecord& scratch) {
  // The tags are made from a game record, so the headings are put into scratch first. The caller
  // passes the same record for each hit, and its former headings are not needed again.
  SetHeadings(scratch, headings);
  std::string white, black, date, result;
  for (const PgnTag& tag : TagsOfHeadings(scratch)) {
    if (tag.name == "White") white = tag.value;
    if (tag.name == "Black") black = tag.value;
    if (tag.name == "Date") date = tag.value;
    if (tag.name == "Result") result = tag.value;
  }
  return SystemName(white + " - " + black + ", " + date + ", " + result);
}

}  // namespace

// PositionCommand treats a name other than "search" as "tree", so this test has to come before it.
bool IsPositionCommand(const std::string& word) { return word == "search" || word == "tree"; }

// args must hold at least the command word. Failures before the index is built, and failures to
// write the result, return kFatal; trouble with the cache or with single game files is only
// reported.
int PositionCommand(const std::vector<std::string>& args, CommandIo& io) {
  const std::string& name = args[0];
  const PositionOptions options = ParseOptions(args);
  // Tested before the error, so "--help" followed by a bad option still prints the usage and
  // succeeds.
  if (options.help) {
    io.out << PgnUsageText();
    return kFound;
  }
  if (!options.error.empty()) {
    io.err << "mardovex " << name << ": " << options.error << "\n" << PgnUsageText();
    return kFatal;
  }
  Dos dos(io.fs);
  std::string error;
  const std::optional<Position> position = AskedPosition(options, io, dos, error);
  if (!position) {
    io.err << "mardovex " << name << ": " << error << "\n";
    return kFatal;
  }
  const std::string directory = options.directory.empty()
                                    ? SettingsPath(dos, ReadCommandSettings(dos).gameDirectory)
                                    : ArgumentPath(dos, options.directory);
  std::vector<std::string> files;
  try {
    // Turns a path that is not a directory into an error for the handler below, instead of leaving
    // it to the listing.
    if (!io.fs.isDirectory(directory)) RaiseError(kErrorPathNotFound);
    files = GameFilesOf(dos, directory);
  } catch (const PcError& failure) {
    io.err << "mardovex " << name << ": "
           << (options.directory.empty() ? directory : options.directory)
           << " is not listed: " << ErrorText(failure.code()) << "\n";
    return kFatal;
  }

  FileCacheStore cache(io.fs, directory);
  PositionIndex index(io.fs, cache);
  ProgressLine progress(io);
  const auto showProgress = [&](size_t done, size_t total) { progress.show(done, total); };
  // Progress is passed only when the error stream is a terminal, which keeps carriage returns out
  // of a redirected log.
  index.refresh(files, io.errIsTerminal ? PositionIndex::Progress(showProgress) : nullptr);
  progress.finish();
  try {
    index.save();
  } catch (const PcError& failure) {
    // Only a warning: the answers below come from the index in memory, so the command goes on
    // without the saved cache.
    io.err << "mardovex " << name << ": the positions cache " << cache.path()
           << " was not written: " << ErrorText(failure.code()) << "\n";
  }
  const auto pathOf = [&directory](const IndexedGame& game) {
    return directory + (directory.back() == '/' ? "" : "/") + game.name;
  };
  // Files that could not be read are named on the error stream, and the return value does not
  // change for them.
  for (const IndexedGame& game : index.games())
    if (game.errorCode != 0)
      io.err << pathOf(game) << ": not read as a game file: " << ErrorText(game.errorCode) << "\n";

  std::string text;
  bool found = false;
  if (name == "search") {
    GameRecord scratch;
    for (const PositionHit& hit : index.search(*position)) {
      const IndexedGame& game = index.games()[hit.game];
      // One line per hit: path, half-move and game description, separated by tabs.
      text += pathOf(game) + "\t" + std::to_string(hit.ply) + "\t" +
              GameLine(HeadingsOf(game), scratch) + "\n";
      found = true;
    }
  } else {
    for (const TreeMove& line : index.tree(*position)) {
      // One line per move: the move, games, wins, draws, losses and percentage.
      text += line.san + "\t" + std::to_string(line.games) + "\t" + std::to_string(line.wins) +
              "\t" + std::to_string(line.draws) + "\t" + std::to_string(line.losses) + "\t" +
              PercentText(line.percent()) + "\n";
      found = true;
    }
  }
  if (options.output.empty() || options.output == "-") {
    io.out << text << std::flush;
    // Tested after the flush, since a full disk or closed pipe may show only once the buffered
    // text is really written.
    if (!io.out) {
      io.err << "mardovex " << name << ": cannot write the output\n";
      return kFatal;
    }
  } else {
    try {
      // As export writes: a file replaced once complete, a device written to as it is.
      std::unique_ptr<PendingFile> file = io.fs.startReplace(ArgumentPath(dos, options.output));
      file->write(text);
      // Reached only when the write has not thrown, so incomplete text is not committed. An empty
      // result is written and committed too, and the command then returns kNotFound.
      file->commit();
    } catch (const PcError& failure) {
      io.err << "mardovex " << name << ": cannot write " << options.output << ": "
             << ErrorText(failure.code()) << "\n";
      return kFatal;
    }
  }
  return found ? kFound : kNotFound;
}

}  // namespace mdx
