// PGN in and out on pgn-extract's eco.pgn repeated to at least 100,000 half-moves: the
// reader and importer (nothing written) and the exporter in memory, and whole-process
// timings of "mardovex import -n" and "mardovex export" beside "pgn-extract -s -o
// /dev/null" on the same file and on the exported games, and a real import of at least
// 10,000 games into a new directory, in one run. The copies of eco.pgn are the same games,
// so the imports keep duplicates (as pgn-extract does without -D). Half-moves per second are
// items_per_second; max_rss_kb is the largest resident size of the process, for eco.pgn repeated 5
// and 50 times (memory flat in the number of games). The commands spread their games over
// the cores: they are also timed on two cores (taskset -c 0,1), and the run ends with the
// medians of the whole-process timings side by side and their ratios to pgn-extract's.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/rules/pgn_extract_data.h"
#include "pgn/game_export.h"
#include "pgn/game_import.h"
#include "pgn/pgn_reader.h"

// POSIX leaves this declaration to the program; Run passes it to posix_spawn so that children
// inherit this environment.
extern char** environ;

namespace {

namespace fsys = std::filesystem;
using mdx::testing::kEcoPgn;
using mdx::testing::kPgnExtract;

// A minimum: Repeated rounds up to whole copies of eco.pgn.
constexpr long kHalfMoves = 100000;

// All counts stay 0 when eco.pgn could not be read, and the benchmarks test halfMoves for that.
struct Input {
  std::string text;  // eco.pgn repeated
  long halfMoves = 0, games = 0;
  int repeats = 0;
};

// eco.pgn repeated until it holds kHalfMoves half-moves, times factor.
Input Repeated(int factor) {
  std::ifstream in(kEcoPgn, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  const std::string eco = read.str();
  std::istringstream count(eco);
  mdx::PgnReader reader(count);
  long perCopy = 0, gamesPerCopy = 0;
  // One copy is read through just to count it; the totals are then multiplied instead of parsing
  // the repeated text.
  for (mdx::PgnGame game; reader.next(game); ++gamesPerCopy) perCopy += game.moves;
  Input input;
  // Also keeps the division below from dividing by zero.
  if (perCopy == 0) return input;
  // Rounds up before applying factor: at 30,000 half-moves a copy, 129,999 / 30,000 gives 4
  // copies, and factor 10 gives 40, so the large input is exactly ten times the small one.
  input.repeats = static_cast<int>((kHalfMoves + perCopy - 1) / perCopy) * factor;
  // The extra newline separates the last game of one copy from the first of the next.
  for (int i = 0; i < input.repeats; ++i) input.text += eco + "\n";
  input.halfMoves = perCopy * input.repeats;
  input.games = gamesPerCopy * input.repeats;
  return input;
}

const Input& Eco() {
  // Built on the first call and shared afterwards. The benchmarks call Eco() before their loops,
  // so building it is not timed.
  static const Input input = Repeated(1);
  return input;
}

const mdx::ImportSettings kSettings{"", "English algebraic"};

// Keeps every imported game in memory at once, as input for BM_Export.
std::vector<mdx::GameRecord> Records() {
  std::vector<mdx::GameRecord> records;
  std::istringstream in(Eco().text);
  mdx::PgnReader reader(in);
  for (mdx::PgnGame game; reader.next(game);)
    records.push_back(mdx::ImportGame(game, kSettings).game);
  return records;
}

void BM_Import(benchmark::State& state) {
  if (Eco().halfMoves == 0) return state.SkipWithError("eco.pgn is not installed");
  long refused = 0;
  for (auto _ : state) {
    std::istringstream in(Eco().text);
    mdx::PgnReader reader(in);
    // One record is reused for all the games of a pass, instead of a new one for each as in
    // Records.
    mdx::GameRecord record;
    for (mdx::PgnGame game; reader.next(game);)
      if (!mdx::ImportGameInto(game, kSettings, record).ok) ++refused;
  }
  // Refusals are added up over all passes and turn the result into an error, so that rejected
  // games do not count as a fast import.
  if (refused > 0) state.SkipWithError("a game was refused");
  state.SetItemsProcessed(state.iterations() * Eco().halfMoves);
}

void BM_Export(benchmark::State& state) {
  if (Eco().halfMoves == 0) return state.SkipWithError("eco.pgn is not installed");
  const std::vector<mdx::GameRecord> records = Records();
  for (auto _ : state) {
    size_t bytes = 0;
    // Summing the sizes gives DoNotOptimize a value that depends on every exported text.
    for (const mdx::GameRecord& game : records) bytes += mdx::ExportGame(game).text.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * Eco().halfMoves);
}

// A scratch directory with the inputs of the whole-process runs, made once.
struct Scratch {
  fsys::path dir;
  long halfMoves = 0, halfMoves50 = 0, halfMoves10k = 0, games10k = 0;
  Scratch() {
    char pattern[] = "/tmp/mdx_pgn_benchXXXXXX";
    dir = mkdtemp(pattern);
    std::ofstream(dir / "eco.pgn", std::ios::binary) << Eco().text;
    halfMoves = Eco().halfMoves;
    const Input big = Repeated(10);
    std::ofstream(dir / "eco50.pgn", std::ios::binary) << big.text;
    halfMoves50 = big.halfMoves;
    int factor = 1;
    while (Repeated(factor).games < 10000) ++factor;
    const Input many = Repeated(factor);
    std::ofstream(dir / "eco10k.pgn", std::ios::binary) << many.text;
    halfMoves10k = many.halfMoves;
    games10k = many.games;
    fsys::create_directory(dir / "games");
    Run({MDX_BINARY, "import", "--duplicates", "-d", (dir / "games").string(),
         (dir / "eco.pgn").string()});
    Run({MDX_BINARY, "export", "-o", (dir / "exported.pgn").string(), (dir / "games").string()});
  }
  ~Scratch() {
    std::error_code ignored;
    fsys::remove_all(dir, ignored);
  }
  struct Result {
    double seconds = 0;
    int status = -1;
  };
  // The largest resident size of a run of args, in kB, as GNU time reports it (a child
  // of this process would count the pages of this one it started from); 0 without it.
  long PeakKb(const std::vector<std::string>& args) const {
    if (access("/usr/bin/time", X_OK) != 0) return 0;
    const std::string out = (dir / "peak.txt").string();
    std::vector<std::string> timed{"/usr/bin/time", "-f", "%M", "-o", out};
    timed.insert(timed.end(), args.begin(), args.end());
    if (Run(timed).status != 0) return 0;
    std::ifstream in(out);
    long kb = 0;
    in >> kb;
    return kb;
  }
  // Runs argv with standard output and error to /dev/null.
  static Result Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Result result;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return result;
  }
};

const Scratch& TheScratch() {
  static const Scratch scratch;
  return scratch;
}

// The median seconds of each whole-process benchmark, for the closing table.
std::map<std::string, double>& Medians() {
  static std::map<std::string, double> medians;
  return medians;
}

constexpr const char* kTaskset = "/usr/bin/taskset";

// args on the first two cores of the machine.
std::vector<std::string> OnTwoCores(std::vector<std::string> args) {
  args.insert(args.begin(), {kTaskset, "-c", "0,1"});
  return args;
}

// fresh: a directory that is made empty before each run (untimed).
void WholeProcess(benchmark::State& state, const std::string& name,
                  const std::vector<std::string>& args, long halfMoves,
                  const fsys::path& fresh = {}) {
  if (Eco().halfMoves == 0 || access(kPgnExtract, X_OK) != 0)
    return state.SkipWithError("pgn-extract is not installed");
  if (args[0] == kTaskset && access(kTaskset, X_OK) != 0)
    return state.SkipWithError("taskset is not installed");
  std::vector<double> seconds;
  for (auto _ : state) {
    if (!fresh.empty()) {
      fsys::remove_all(fresh);
      fsys::create_directory(fresh);
    }
    const Scratch::Result run = Scratch::Run(args);
    if (run.status != 0) return state.SkipWithError(("failed: " + args[1]).c_str());
    state.SetIterationTime(run.seconds);
    seconds.push_back(run.seconds);
  }
  // Repetitions of one benchmark come one after the other: the median is of all of them.
  static std::map<std::string, std::vector<double>> all;
  std::vector<double>& times = all[name];
  times.insert(times.end(), seconds.begin(), seconds.end());
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  if (!sorted.empty()) Medians()[name] = sorted[sorted.size() / 2];
  state.SetItemsProcessed(state.iterations() * halfMoves);
  state.counters["max_rss_kb"] = static_cast<double>(TheScratch().PeakKb(args));
}

void Register() {
  benchmark::RegisterBenchmark("Import/read and check, in memory", BM_Import)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark("Export/in memory", BM_Export)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  const auto whole = [](const char* name, auto args, bool big) {
    benchmark::RegisterBenchmark(name,
                                 [name = std::string(name), args, big](benchmark::State& state) {
                                   const Scratch& s = TheScratch();
                                   WholeProcess(state, name, args(s),
                                                big ? s.halfMoves50 : s.halfMoves);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  };
  whole(
      "Whole process/pgn-extract -s -o /dev/null",
      [](const Scratch& s) {
        return std::vector<std::string>{kPgnExtract, "-s", "-o", "/dev/null",
                                        (s.dir / "eco.pgn").string()};
      },
      false);
  whole(
      "Whole process/mardovex import -n",
      [](const Scratch& s) {
        return std::vector<std::string>{MDX_BINARY, "import", "-n", "--duplicates",
                                        (s.dir / "eco.pgn").string()};
      },
      false);
  whole(
      "Whole process/mardovex import -n, 10 x the games",
      [](const Scratch& s) {
        return std::vector<std::string>{MDX_BINARY, "import", "-n", "--duplicates",
                                        (s.dir / "eco50.pgn").string()};
      },
      true);
  whole(
      "Whole process/mardovex import -n, on 2 cores",
      [](const Scratch& s) {
        return OnTwoCores(
            {MDX_BINARY, "import", "-n", "--duplicates", (s.dir / "eco.pgn").string()});
      },
      false);
  whole(
      "Whole process/pgn-extract -s -o /dev/null on the exported games",
      [](const Scratch& s) {
        return std::vector<std::string>{kPgnExtract, "-s", "-o", "/dev/null",
                                        (s.dir / "exported.pgn").string()};
      },
      false);
  benchmark::RegisterBenchmark(
      "Whole process/mardovex import of 10,000 games into a directory",
      [](benchmark::State& state) {
        const Scratch& s = TheScratch();
        WholeProcess(state, "Whole process/mardovex import of 10,000 games into a directory",
                     {MDX_BINARY, "import", "--duplicates", "-d", (s.dir / "new").string(),
                      (s.dir / "eco10k.pgn").string()},
                     s.halfMoves10k, s.dir / "new");
        state.counters["games"] = static_cast<double>(s.games10k);
      })
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  whole(
      "Whole process/mardovex export (a directory of game files)",
      [](const Scratch& s) {
        return std::vector<std::string>{MDX_BINARY, "export", (s.dir / "games").string()};
      },
      false);
  whole(
      "Whole process/mardovex export, on 2 cores",
      [](const Scratch& s) {
        return OnTwoCores({MDX_BINARY, "export", (s.dir / "games").string()});
      },
      false);
}

// The medians side by side: each command's against pgn-extract's on the same games.
void PrintRatios() {
  const auto median = [](const std::string& name) {
    const auto found = Medians().find("Whole process/" + name);
    return found == Medians().end() ? 0.0 : found->second;
  };
  const double extract = median("pgn-extract -s -o /dev/null");
  const double extractExported = median("pgn-extract -s -o /dev/null on the exported games");
  const struct {
    const char *label, *name;
    double against;
    const char* goal;
  } rows[] = {
      {"import -n", "mardovex import -n", extract, "goal: at least 3 x"},
      {"import -n, on 2 cores", "mardovex import -n, on 2 cores", extract, ""},
      {"export", "mardovex export (a directory of game files)", extractExported,
       "goal: at least 2 x"},
      {"export, on 2 cores", "mardovex export, on 2 cores", extractExported, ""},
  };
  std::printf("\nMedians, whole process          mardovex  pgn-extract  pgn-extract / mardovex\n");
  for (const auto& row : rows) {
    const double mine = median(row.name);
    if (mine <= 0 || row.against <= 0) continue;
    std::printf("%-30.30s %7.1f ms  %8.1f ms  %5.2f x  %s\n", row.label, mine * 1e3,
                row.against * 1e3, row.against / mine, row.goal);
  }
  const double tenThousand = median("mardovex import of 10,000 games into a directory");
  if (tenThousand > 0)
    std::printf("%-30.30s %7.1f ms  goal: within 1.5 s\n", "import of 10,000 games",
                tenThousand * 1e3);
}

// Initializing this constant runs Register before main, so the benchmarks are known when
// BENCHMARK_MAIN starts them; the comma expression only supplies a value.
const bool registered = (Register(), true);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRatios();
  return 0;
}
