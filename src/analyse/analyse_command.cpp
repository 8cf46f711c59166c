/*
 * Runs a chess engine over the moves of stored games, lists each ply's score beside the engine's
 * preferred move, and can write the mistakes found back into the game files as annotations.
 * Control goes from RunAnalyseCommand, which sets up the real process, to AnalyseCommand, which
 * parses the arguments, claims the output file, starts one engine and hands each named game to an
 * Analyser. All games of a run share that engine and one Listing, which is committed to its file
 * only after the last game. An interrupt ends the run early but still keeps, lists and writes back
 * what was found.
 */
#include "analyse/analyse_command.h"

#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "analyse/game_line.h"
#include "analyse/verdicts.h"
#include "engine/uci_engine.h"
#include "game/game_file.h"
#include "pgn/command_paths.h"
#include "pgn/command_settings.h"
#include "pgn/pgn_commands.h"
#include "ui/pc/cp437.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

// Exit status when the run could not be set up, such as bad arguments, an output file that cannot
// be opened or an engine that does not start. Status 1 is for a run that got under way but left a
// game incomplete or could not write its listing.
constexpr int kUsageError = 2;

struct AnalyseOptions {
  SearchLimits limits;
  int threads = 1;
  int threshold = kDefaultThreshold;
  bool write = false;
  bool help = false;
  std::string output;  // "" or "-" for standard output
  std::vector<std::string> paths;
  // Non-empty means the arguments are refused; AnalyseCommand looks at help first.
  std::string error;
};

// The whole text must be a number: "12x" stops short of the end and " 12" or "+12" does not parse,
// while a number too large for int gives an error code. The value may already be overwritten when
// false is returned, as with 0 against a low of 1, so a caller must not go on to use it.
bool ReadNumber(const std::string& text, int low, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= low;
}

// Needs at least one element in args, since args[0] is skipped as the command's own name. The
// first error returns at once, so "--help --bogus" still has help set, but "--bogus --help" does
// not.
AnalyseOptions ParseAnalyse(const std::vector<std::string>& args) {
  AnalyseOptions options;
  struct Numeric {
    const char* name;
    int low;
    int* value;
  };
  // Each row points into the local options, so a number that parses lands directly in its field; a
  // repeated option keeps the last value.
  const Numeric numbers[] = {{"--depth", 1, &options.limits.depth},
                             {"--movetime", 1, &options.limits.movetimeMs},
                             {"--threads", 1, &options.threads},
                             {"--threshold", 1, &options.threshold}};
  size_t i = 1;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "-w") {
      options.write = true;
      continue;
    }
    if (arg == "-o") {
      if (i + 1 >= args.size()) {
        options.error = "-o needs a file name";
        return options;
      }
      // The next argument is taken whatever it looks like, so "-o -w" names a file "-w".
      options.output = args[++i];
      continue;
    }
    const Numeric* numeric = nullptr;
    for (const Numeric& n : numbers)
      if (arg == n.name) numeric = &n;
    if (numeric != nullptr) {
      if (i + 1 >= args.size() || !ReadNumber(args[i + 1], numeric->low, *numeric->value)) {
        options.error = arg + " needs a whole number of at least " + std::to_string(numeric->low);
        return options;
      }
      ++i;
      continue;
    }
    // A lone "-" is not an option but the name for standard input, so it falls through to the
    // paths.
    if (arg.size() > 1 && arg[0] == '-') {
      options.error = "unknown option " + arg;
      return options;
    }
    break;  // options come before the game files
  }
  // Everything from the first non-option on is a file name: in "game.gam -w" the "-w" is a path
  // too.
  options.paths.assign(args.begin() + static_cast<long>(i), args.end());
  // Zero counts as not given, which works because ReadNumber accepts nothing below 1. The default
  // depth applies only when neither limit was named, so a time limit is not also cut short by
  // depth.
  if (options.limits.depth > 0 && options.limits.movetimeMs > 0)
    options.error = "--depth and --movetime cannot both be given";
  else if (options.limits.depth == 0 && options.limits.movetimeMs == 0)
    options.limits.depth = kDefaultAnalysisDepth;
  if (options.error.empty() && options.paths.empty() && !options.help)
    options.error = "no game file named";
  return options;
}

// Text already at or over the width comes back whole, so a long move pushes the later columns
// right instead of losing letters.
std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string RightAligned(const std::string& text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// "12." before White's move, "12..." before Black's.
std::string MoveNumber(int ply) { return std::to_string((ply + 1) / 2) + (ply % 2 ? "." : "..."); }

// Collects the listing: standard output, or a file replaced once complete.
class Listing {
 public:
  explicit Listing(CommandIo& io) : io_(io) {}
  // The choice of stream is made at each call, so toFile must come before a caller keeps the
  // returned reference.
  std::ostream& out() { return toFile_ ? buffer_ : io_.out; }
  void toFile() { toFile_ = true; }
  std::string text() const { return buffer_.str(); }

 private:
  CommandIo& io_;
  bool toFile_ = false;
  std::ostringstream buffer_;
};

// What one game adds to the summary: complete set to false makes the exit status 1, and
// interrupted also stops the games after it.
struct GameRun {
  int verdicts = 0;
  int written = 0;
  bool complete = true;
  bool interrupted = false;
};

class Analyser {
 public:
  Analyser(const AnalyseOptions& options, CommandIo& io, const AnalyseEnvironment& environment,
           ChessEngine& engine, Listing& listing, const std::string& translation)
      : options_(options),
        io_(io),
        environment_(environment),
        engine_(engine),
        listing_(listing),
        translation_(translation) {}

  GameRun analyse(const std::string& named);

 private:
  void progress(const std::string& named, const GameAnalysis& analysis);
  void clearProgress();
  std::string plyLine(const GameLine& line, const PlyAnalysis& ply, const std::string& verdict,
                      const std::vector<std::string>& shown);
  bool writeBack(const std::string& named, const std::string& path, const std::string& bytes,
                 GameRecord& game, std::vector<Verdict> verdicts, GameRun& run);

  // These are references, so the objects given to the constructor must outlive the Analyser.
  const AnalyseOptions& options_;
  CommandIo& io_;
  const AnalyseEnvironment& environment_;
  ChessEngine& engine_;
  Listing& listing_;
  const std::string& translation_;
  // Width of the progress text now on the terminal line; 0 means there is none to erase.
  size_t progressWidth_ = 0;
};

void Analyser::progress(const std::string& named, const GameAnalysis& analysis) {
  if (!io_.errIsTerminal) return;
  const std::string text = "analyse " + named + ": position " +
                           std::to_string(analysis.positionsDone() + 1) + " of " +
                           std::to_string(analysis.positionsTotal());
  // The carriage return rewrites the same line, and padding to the widest text so far wipes the
  // tail of a longer one.
  io_.err << "\r" << Padded(text, progressWidth_) << std::flush;
  progressWidth_ = std::max(progressWidth_, text.size());
}

// Must run before other text is printed, since listing and progress may share one terminal and the
// new line would start in the middle of the old text.
void Analyser::clearProgress() {
  if (progressWidth_ == 0) return;
  io_.err << "\r" << std::string(progressWidth_, ' ') << "\r" << std::flush;
  progressWidth_ = 0;
}

std::string Analyser::plyLine(const GameLine& line, const PlyAnalysis& ply,
                              const std::string& verdict, const std::vector<std::string>& shown) {
  // Plies count from 1 and entries from 0. Ply 24 is listed as move (24 + 1) / 2 = 12 and, being
  // even, as "12...".
  const std::string& played = line.entries[static_cast<size_t>(ply.ply - 1)];
  // With no line to show, the best move's column is left blank.
  const std::string best = shown.empty() ? "" : shown[0];
  std::string text = RightAligned(std::to_string(ply.ply), 4) + "  " +
                     Padded(MoveNumber(ply.ply), 6) + Padded(SystemName(played), 10) +
                     RightAligned(ScoreText(ply.afterPlayed), 7) + "   best " +
                     Padded(SystemName(best), 10) + RightAligned(ScoreText(ply.afterBest), 7);
  if (!verdict.empty()) text += "  " + verdict;
  return text;
}

// Returns false when annotations that should have been saved were not, which makes the game
// incomplete. The bytes are those the analysis was read from, and serve to detect a file changed
// since.
bool Analyser::writeBack(const std::string& named, const std::string& path,
                         const std::string& bytes, GameRecord& game, std::vector<Verdict> verdicts,
                         GameRun& run) {
  if (path == "-") {
    io_.err << named << ": standard input is not written back (-w)\n";
    return false;
  }
  try {
    // Another program (or a second copy of this one) that changed the file meanwhile
    // keeps its change: nothing is written over it.
    if (io_.fs.readFile(path) != bytes) {
      io_.err << named << ": changed while it was analysed; no annotation written\n";
      return false;
    }
    run.written = AddVerdicts(game, std::move(verdicts));
    // Nothing was added to the record, so the file is left alone, and that counts as success.
    if (run.written == 0) return true;
    Dos dos(io_.fs);
    WriteGameFile(dos, path, game);
  } catch (const PcError& error) {
    io_.err << named << ": not written: " << ErrorText(error.code()) << "\n";
    // AddVerdicts had already set the count, and the summary must not report annotations that
    // never reached the file.
    run.written = 0;
    return false;
  }
  return true;
}

// Reads one game, steps the engine through it while listing plies as they finish, then reports why
// it stopped, if early, and writes back. A game that cannot be read is reported and marked
// incomplete, and the run goes on to the next.
GameRun Analyser::analyse(const std::string& named) {
  GameRun run;
  Dos dos(io_.fs);
  const std::string path = named == "-" ? "-" : ArgumentPath(dos, named);
  std::string bytes;
  GameRecord game;
  try {
    if (path == "-") {
      std::string why;
      std::unique_ptr<std::istream> in = io_.open(path, why);
      if (!in) RaiseError(kErrorFileNotFound);
      // No game file is near this size: anything larger is not read into memory whole.
      constexpr size_t kLimit = 1 << 20;
      char chunk[4096];
      // The last read of a stream usually fails for being short but still delivers bytes, hence
      // the gcount test: 5000 bytes arrive as 4096, then 904 with the stream failed, then 0 ends
      // the loop.
      while (in->read(chunk, sizeof chunk) || in->gcount() > 0) {
        bytes.append(chunk, static_cast<size_t>(in->gcount()));
        if (bytes.size() > kLimit) RaiseError(kErrorOutOfMemory);
      }
    } else {
      if (io_.fs.isDirectory(path)) RaiseError(kErrorNoAccess);
      bytes = io_.fs.readFile(path);
    }
    game = ParseGameFile(bytes);
  } catch (const PcError& error) {
    io_.err << named << ": not read as a game file: " << ErrorText(error.code()) << "\n";
    run.complete = false;
    return run;
  }
  // The line may end before the game does; a nonzero stopPly then says where and why, and the
  // moves before it are still analysed.
  const GameLine line = LineOfGame(game);
  std::ostream& out = listing_.out();
  out << named << ": " << line.moves.size() << " half-moves\n";
  GameAnalysis analysis(engine_, line.start, line.moves, options_.limits);
  std::vector<Verdict> verdicts;
  size_t listed = 0;
  GameAnalysis::Status status = GameAnalysis::Status::kRunning;
  while (status == GameAnalysis::Status::kRunning) {
    progress(named, analysis);
    // Short steps bring control back here to refresh the progress and look for an interrupt during
    // a long search.
    status = analysis.step(std::chrono::milliseconds(250));
    // Ctrl+C, or a listing nobody reads any more (a pager that was left): what was found
    // so far is kept.
    if (environment_.interrupted() || !out) {
      analysis.cancel();
      // The loop condition tests this status, so it is read again after the cancel; plies finished
      // by the last step are still listed below.
      status = analysis.status();
      run.interrupted = true;
    }
    // One step may finish no ply or several; listed remembers how many are already printed, so
    // none is repeated or skipped.
    for (; listed < analysis.plies().size(); ++listed) {
      const PlyAnalysis& ply = analysis.plies()[listed];
      const std::string verdict = VerdictOf(ply.loss, options_.threshold);
      const std::vector<std::string> shown =
          ShownLine(analysis.positionBefore(ply.ply), ply, translation_);
      const std::string text = plyLine(line, ply, verdict, shown);
      clearProgress();
      out << text << "\n" << std::flush;
      if (auto found = VerdictOnPly(line, ply, options_.threshold, shown))
        verdicts.push_back(std::move(*found));
    }
  }
  clearProgress();
  out.flush();
  // Counted here because the verdicts are moved away by writeBack.
  run.verdicts = static_cast<int>(verdicts.size());
  // Only the first matching reason is reported: an engine failure, then an interrupt, then a game
  // whose moves stop early. When the listing's own stream has failed, the game is marked
  // incomplete without a message.
  if (status == GameAnalysis::Status::kFailed) {
    io_.err << named << ": ply " << analysis.errorPly() << ": " << analysis.error()
            << "; analysed up to it\n";
    run.complete = false;
  } else if (run.interrupted && out) {
    // The first ply without a result: after 7 finished plies this says 8.
    io_.err << named << ": interrupted at ply " << analysis.plies().size() + 1 << "\n";
    run.complete = false;
  } else if (run.interrupted) {
    run.complete = false;
  } else if (line.stopPly != 0) {
    io_.err << named << ": ply " << line.stopPly << ": " << line.stopReason
            << "; analysed up to it\n";
    run.complete = false;
  }
  // This also runs after a failure or an interrupt, so the mistakes found up to then are saved.
  if (options_.write && !verdicts.empty() &&
      !writeBack(named, path, bytes, game, std::move(verdicts), run))
    run.complete = false;
  return run;
}

// Standard input for "-"; the game files themselves are read through the file system.
std::unique_ptr<std::istream> OpenStandardInput(const std::string& path, std::string& error) {
  if (path != "-") {
    error = "not standard input";
    return nullptr;
  }
  return std::make_unique<std::istream>(std::cin.rdbuf());
}

// A volatile sig_atomic_t is the kind of object a signal handler may set; the main loop polls it
// between steps.
volatile std::sig_atomic_t gInterrupted = 0;

extern "C" void NoteInterrupt(int) { gInterrupted = 1; }

}  // namespace

// Gives the exit status: 0 when every game was analysed to its end, 1 or 2 otherwise. Streams,
// file system and engine all come in through the parameters, so it can run without the real
// process around it.
int AnalyseCommand(const std::vector<std::string>& args, CommandIo& io,
                   const AnalyseEnvironment& environment) {
  const AnalyseOptions options = ParseAnalyse(args);
  if (options.help) {
    io.out << AnalyseUsageText();
    return 0;
  }
  if (!options.error.empty()) {
    io.err << "mardovex analyse: " << options.error << "\n" << AnalyseUsageText();
    return kUsageError;
  }
  Dos dos(io.fs);
  const std::string translation = ReadCommandSettings(dos).translation;
  std::unique_ptr<PendingFile> file;
  const bool toFile = !options.output.empty() && options.output != "-";
  try {
    // Opened before the engine starts, so an output that cannot be written is reported before any
    // time is spent on analysis.
    if (toFile) file = io.fs.startReplace(ArgumentPath(dos, options.output));
  } catch (const PcError& error) {
    io.err << "mardovex analyse: cannot write " << options.output << ": " << ErrorText(error.code())
           << "\n";
    return kUsageError;
  }
  std::unique_ptr<ChessEngine> engine = environment.makeEngine(options.threads);
  // No engine, no analysis: said once, and no game is touched.
  if (!engine->start()) {
    io.err << "mardovex analyse: " << engine->error() << "\n";
    return kUsageError;
  }
  Listing listing(io);
  // Has to precede the first analyse call, which fetches the stream once per game.
  if (toFile) listing.toFile();
  Analyser analyser(options, io, environment, *engine, listing, translation);
  int games = 0, incomplete = 0, verdicts = 0, written = 0;
  for (const std::string& named : options.paths) {
    const GameRun run = analyser.analyse(named);
    ++games;
    incomplete += run.complete ? 0 : 1;
    verdicts += run.verdicts;
    written += run.written;
    if (run.interrupted) break;
  }
  engine->quit();
  // With the listing in a file the summary goes to the error stream, leaving standard output
  // empty.
  std::ostream& summary = toFile ? io.err : io.out;
  try {
    if (file) {
      // An interrupted run commits its partial listing too. Annotations made by -w are already in
      // the game files by now and stay there if this fails.
      file->write(listing.text());
      file->commit();
    }
  } catch (const PcError& error) {
    io.err << "mardovex analyse: cannot write " << options.output << ": " << ErrorText(error.code())
           << "\n";
    return 1;
  }
  summary << "analyse: " << games << (games == 1 ? " game, " : " games, ") << verdicts
          << (verdicts == 1 ? " mistake" : " mistakes") << " found";
  if (options.write)
    summary << ", " << written << (written == 1 ? " annotation" : " annotations") << " written";
  summary << "\n";
  // Buffered output may fail only when flushed, so the stream is tested after this and not before.
  io.out.flush();
  if (!io.out) {
    io.err << "mardovex analyse: cannot write the output\n";
    return 1;
  }
  return incomplete > 0 ? 1 : 0;
}

int RunAnalyseCommand(const std::vector<std::string>& args) {
  // Has to come before the first input or output on the standard streams to be effective.
  std::ios::sync_with_stdio(false);
  // Ctrl+C ends the search in hand; what was found is kept and written.
  struct sigaction note {};
  // Replacing the default action keeps the process alive on either signal. The zeroed flags leave
  // SA_RESTART off, so a blocking system call can return early with EINTR.
  note.sa_handler = NoteInterrupt;
  sigemptyset(&note.sa_mask);
  ::sigaction(SIGINT, &note, nullptr);
  ::sigaction(SIGTERM, &note, nullptr);
  std::unique_ptr<FileSystem> fs = MakeRealFileSystem();
  // Progress is shown only when the error stream is a terminal, which keeps carriage returns out
  // of redirected logs.
  CommandIo io{*fs, std::cout, std::cerr, OpenStandardInput, ::isatty(STDERR_FILENO) == 1};
  AnalyseEnvironment environment;
  environment.makeEngine = [](int threads) -> std::unique_ptr<ChessEngine> {
    EngineSettings settings;
    settings.command = EngineCommand(std::getenv("MARDOVEX_ENGINE"));
    settings.threads = threads;
    return std::make_unique<UciEngine>(std::move(settings));
  };
  environment.interrupted = [] { return gInterrupted != 0; };
  try {
    // A PcError that AnalyseCommand does not report itself ends the whole run here with status 2.
    return AnalyseCommand(args, io, environment);
  } catch (const PcError& error) {
    std::cerr << "mardovex analyse: " << ErrorText(error.code()) << "\n";
    return kUsageError;
  }
}

// The defaults are spelled out in the text, so a change to kDefaultAnalysisDepth or
// kDefaultThreshold has to be repeated here.
std::string AnalyseUsageText() {
  return "Analysis by a chess engine (MARDOVEX_ENGINE, default /usr/games/stockfish):\n"
         "  mardovex analyse [--depth N | --movetime MS] [--threads N] [--threshold CP] [-w]\n"
         "                   [-o OUT] GAMEFILE...\n"
         "                         each ply's evaluation after the move played and after the\n"
         "                         engine's move (centipawns from White's side, default depth\n"
         "                         12); -w annotates the moves that lose CP (default 100) or\n"
         "                         more: \"?\", \"??\" at three times that\n";
}

}  // namespace mdx
