// Opening names: building the table from the data set, the table's memory, one lookup,
// naming a game in memory beside exporting it, and, side by side in one run, the whole
// processes "mardovex classify" and "mardovex export" over the same 10,000 game files.
// The games are the data set's lines played on with legal moves (a fixed pseudo-random
// choice) to 80 half-moves or the end of the game, so that each game is a whole game
// whose opening is found going back from its last move.
//
// table_kb is what the table allocates (malloc's count of bytes in use before and after
// building it); max_rss_kb the largest resident size of a whole process (GNU time).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_file.h"
#include "game/stored_game.h"
#include "openings/opening_data.h"
#include "pgn/game_export.h"
#include "rules/san.h"

namespace {

namespace fsys = std::filesystem;

constexpr int kGames = 10000;
constexpr int kPlies = 80;
const std::string kData = std::string(MDX_SOURCE_DIR) + "/data/openings";

std::vector<std::string> DataLines() {
  std::vector<std::string> lines;
  for (const char* file : {"a", "b", "c", "d", "e"}) {
    std::ifstream in(kData + "/" + file + ".tsv");
    std::string row;
    std::getline(in, row);
    while (std::getline(in, row)) lines.push_back(row.substr(row.rfind('\t') + 1));
  }
  return lines;
}

// A game of the line's moves played on to kPlies half-moves, in SAN.
mdx::GameRecord GameOfLine(const std::string& line, std::uint64_t& seed) {
  mdx::GameRecord game;
  const mdx::LinePosition played = mdx::PlayLine(line);
  int ply = 1;
  std::string word;
  for (std::istringstream in(line); in >> word;)
    if (word.back() != '.') game.moves[static_cast<size_t>(ply++)] = word;
  mdx::Position position = played.position;
  for (; ply <= kPlies; ++ply) {
    const mdx::LegalMoves legal = mdx::AllLegalMoves(position);
    if (legal.size == 0) break;
    seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17;
    const mdx::ChessMove move = legal.moves[seed % static_cast<std::uint64_t>(legal.size)];
    game.moves[static_cast<size_t>(ply)] = mdx::SanOf(position, move);
    mdx::PlayMove(position, move);
  }
  game.moveCount = ply;
  game.ply = ply;
  game.annotationPointer = 1;
  game.headings = {"",  "Club", std::to_string(ply), "Opponent", "", "Not defined", "White",
                   "?", ""};
  game.board = position.board;
  return game;
}

std::vector<mdx::GameRecord> Games(int count) {
  const std::vector<std::string> lines = DataLines();
  std::vector<mdx::GameRecord> games;
  std::uint64_t seed = 0x2545F4914F6CDD1DULL;
  for (int i = 0; i < count && !lines.empty(); ++i)
    games.push_back(GameOfLine(lines[static_cast<size_t>(i) % lines.size()], seed));
  return games;
}

void BM_LoadTable(benchmark::State& state) {
  size_t positions = 0;
  double kb = 0;
  for (auto _ : state) {
    const size_t before = mallinfo2().uordblks;
    const mdx::OpeningTable table = mdx::LoadOpeningTable(kData);
    kb = static_cast<double>(mallinfo2().uordblks - before) / 1024;
    positions = table.size();
  }
  state.counters["positions"] = static_cast<double>(positions);
  state.counters["table_kb"] = kb;
}

void BM_Lookup(benchmark::State& state) {
  const mdx::OpeningNames& names = mdx::StandardOpenings();
  std::vector<mdx::Position> positions;
  for (const mdx::GameRecord& game : Games(200)) {
    mdx::StoredGameReplay replay(game);
    while (replay.next(false).step == mdx::StoredGameReplay::Step::kMoved)
      positions.push_back(replay.position());
  }
  long found = 0;
  for (auto _ : state)
    for (const mdx::Position& position : positions) found += names.ofPosition(position) != nullptr;
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(positions.size()));
}

// In memory, the same 1,000 games: named, and exported (without the names).
void BM_Classify(benchmark::State& state) {
  const mdx::OpeningNames& names = mdx::StandardOpenings();
  const std::vector<mdx::GameRecord> games = Games(1000);
  for (auto _ : state)
    for (const mdx::GameRecord& game : games)
      benchmark::DoNotOptimize(mdx::OpeningOfGame(names, game));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(games.size()));
}

void BM_Export(benchmark::State& state) {
  const std::vector<mdx::GameRecord> games = Games(1000);
  for (auto _ : state)
    for (const mdx::GameRecord& game : games) benchmark::DoNotOptimize(mdx::ExportGame(game));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(games.size()));
}

// The 10,000 game files, written once.
struct Scratch {
  fsys::path dir;
  Scratch() {
    char pattern[] = "/tmp/mdx_openings_benchXXXXXX";
    dir = mkdtemp(pattern);
    fsys::create_directory(dir / "games");
    fsys::create_directory(dir / "nodata");
    const std::vector<mdx::GameRecord> games = Games(kGames);
    for (size_t i = 0; i < games.size(); ++i)
      std::ofstream(dir / "games" / ("G" + std::to_string(i) + ".GAM"), std::ios::binary)
          << mdx::FormatGameFile(games[i]);
  }
  ~Scratch() {
    std::error_code ignored;
    fsys::remove_all(dir, ignored);
  }
  // Runs a shell command line in the directory, output to /dev/null; its exit status.
  int run(const std::string& command) const {
    const std::string line = "cd " + dir.string() + " && " + command + " >/dev/null 2>&1";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The largest resident size of the command in kB, 0 without GNU time.
  long peakKb(const std::string& command) const {
    if (access("/usr/bin/time", X_OK) != 0) return 0;
    if (run("/usr/bin/time -f %M -o peak.txt " + command) != 0) return 0;
    std::ifstream in(dir / "peak.txt");
    long kb = 0;
    in >> kb;
    return kb;
  }
};

const Scratch& TheScratch() {
  static const Scratch scratch;
  return scratch;
}

void WholeProcess(benchmark::State& state, const std::string& command, int status) {
  const Scratch& scratch = TheScratch();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (scratch.run(command) != status) return state.SkipWithError(("failed: " + command).c_str());
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations() * kGames);
  state.counters["max_rss_kb"] = static_cast<double>(scratch.peakKb(command));
}

void Register() {
  benchmark::RegisterBenchmark("Openings/build the table from the data set", BM_LoadTable)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Openings/one lookup", BM_Lookup);
  benchmark::RegisterBenchmark("In memory/name 1,000 games", BM_Classify)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("In memory/export 1,000 games", BM_Export)
      ->Unit(benchmark::kMillisecond);
  const std::string binary = MDX_BINARY;
  const auto whole = [](const char* name, std::string command, int status) {
    benchmark::RegisterBenchmark(
        name, [command, status](benchmark::State& state) { WholeProcess(state, command, status); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(3)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  };
  whole("Whole process/mardovex classify games", binary + " classify games", 0);
  whole("Whole process/mardovex export games", binary + " export -o out.pgn games", 0);
  // Export as it was before the names: the data set out of reach (reported, status 1).
  whole("Whole process/mardovex export games, no names",
        "MARDOVEX_DATA_DIR=nodata " + binary + " export -o out.pgn games", 1);
}

const bool registered = (Register(), true);

}  // namespace

BENCHMARK_MAIN();
