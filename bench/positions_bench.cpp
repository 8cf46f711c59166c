// The positions index over a generated collection of game files on disk (100,000 games of
// about 80 half-moves: some 8 M positions; 25,000 and 50,000 too, for the cost per game):
// the first search (every file read and replayed, no cache), the first search of a later
// run (the cache read and every file's stamp checked), a later search and tree in memory,
// one changed game taken in, and the cache written. max_rss_mb is the largest resident
// size of the process so far.
//
// The collection is made once under the system's temporary directory and kept for later
// runs (MARDOVEX_BENCH_DIR chooses another place). Its games are random legal games whose
// first moves are chosen among few, so that they share openings as a real collection does.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/game_file.h"
#include "positions/position_index.h"
#include "rules/san.h"
#include "ui/pc/file_system.h"

namespace {

namespace fsys = std::filesystem;
using namespace mdx;

constexpr int kPlies = 80;

double MaxRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A random legal game in SAN, its first moves among the first few of the legal moves.
GameRecord RandomGame(std::mt19937_64& random, int number) {
  GameRecord game;
  game.headings[2] = std::to_string(number);
  game.headings[3] = "Opponent " + std::to_string(number % 997);
  game.headings[6] = number % 2 ? "Black" : "White";
  static const char* kResults[] = {"Win", "Loss", "Draw", "?", "Win"};
  game.headings[7] = kResults[number % 5];
  game.ownerName = "Owner";
  Position position = PositionOfBoard(StartPositionBoard());
  int ply = 1;
  for (; ply <= kPlies; ++ply) {
    const LegalMoves moves = AllLegalMoves(position);
    if (moves.size == 0) break;
    const int choices = ply <= 10 ? std::min(moves.size, 3) : moves.size;
    const ChessMove move = moves.moves[static_cast<size_t>(random() % choices)];
    game.moves[static_cast<size_t>(ply)] = SanOf(position, move);
    PlayMove(position, move);
  }
  game.moves[static_cast<size_t>(ply)] = "Stop";
  game.moveCount = ply;
  game.ply = ply;
  game.board = position.board;
  return game;
}

// The directory of a collection of games, made when it is missing.
std::string Collection(int games) {
  const char* chosen = std::getenv("MARDOVEX_BENCH_DIR");
  const fsys::path dir = fsys::path(chosen ? chosen : fsys::temp_directory_path().string()) /
                         ("mardovex-positions-" + std::to_string(games));
  if (!fsys::exists(dir / "complete")) {
    fsys::remove_all(dir);
    fsys::create_directories(dir);
    std::mt19937_64 random(20270104);
    for (int i = 0; i < games; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "G%07d.GAM", i);
      std::ofstream(dir / name, std::ios::binary) << FormatGameFile(RandomGame(random, i));
    }
    std::ofstream(dir / "complete") << "made\n";
  }
  return dir.string() + "/";
}

std::vector<std::string> GamePaths(const std::string& dir) {
  std::vector<std::string> paths;
  for (const auto& entry : fsys::directory_iterator(dir))
    if (entry.path().extension() == ".GAM") paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

// A position to look up: the one after ply half-moves of the game file.
Position PositionOf(const std::string& path, int ply) {
  const GameRecord game = ParseGameFile(MakeRealFileSystem()->readFile(path));
  Position position = PositionOfBoard(StartPositionBoard());
  for (int i = 1; i <= ply; ++i) {
    const LegalMoves moves = AllLegalMoves(position);
    for (int m = 0; m < moves.size; ++m)
      if (SanOf(position, moves.moves[static_cast<size_t>(m)]) ==
          game.moves[static_cast<size_t>(i)]) {
        PlayMove(position, moves.moves[static_cast<size_t>(m)]);
        break;
      }
  }
  return position;
}

void BM_FirstSearchWithoutCache(benchmark::State& state) {
  const std::string dir = Collection(static_cast<int>(state.range(0)));
  const std::vector<std::string> paths = GamePaths(dir);
  const Position start = PositionOfBoard(StartPositionBoard());
  auto fs = MakeRealFileSystem();
  size_t positions = 0;
  for (auto _ : state) {
    MemoryCacheStore cache;
    PositionIndex index(*fs, cache);
    index.refresh(paths);
    benchmark::DoNotOptimize(index.search(start));
    state.PauseTiming();
    positions = 0;
    for (const IndexedGame& game : index.games()) positions += game.count;
    state.ResumeTiming();
  }
  state.counters["positions"] = static_cast<double>(positions);
  state.counters["max_rss_mb"] = MaxRssMb();
}
BENCHMARK(BM_FirstSearchWithoutCache)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_FirstSearchFromCache(benchmark::State& state) {
  const std::string dir = Collection(100000);
  const std::vector<std::string> paths = GamePaths(dir);
  const Position start = PositionOfBoard(StartPositionBoard());
  auto fs = MakeRealFileSystem();
  FileCacheStore cache(*fs, dir);
  {
    PositionIndex index(*fs, cache);
    index.refresh(paths);
    index.save();
  }
  size_t read = 0;
  for (auto _ : state) {
    PositionIndex index(*fs, cache);
    read = index.refresh(paths).read;
    benchmark::DoNotOptimize(index.search(start));
  }
  state.counters["files_read_again"] = static_cast<double>(read);
  state.counters["max_rss_mb"] = MaxRssMb();
}
BENCHMARK(BM_FirstSearchFromCache)->Unit(benchmark::kMillisecond)->Iterations(3);

// The index of the 100,000 games, built once for the lookups.
PositionIndex& BuiltIndex() {
  static auto fs = MakeRealFileSystem();
  static MemoryCacheStore cache;
  static PositionIndex index(*fs, cache);
  static const bool built = [] {
    index.refresh(GamePaths(Collection(100000)));
    return true;
  }();
  (void)built;
  return index;
}

// A later lookup in the index in memory, of the position after range(0) half-moves of one
// game: hits of a search, or moves of a tree.
void BM_Later(benchmark::State& state, bool tree) {
  PositionIndex& index = BuiltIndex();
  const std::vector<std::string> paths = GamePaths(Collection(100000));
  const Position position = PositionOf(paths[12345], static_cast<int>(state.range(0)));
  size_t found = 0;
  for (auto _ : state) found = tree ? index.tree(position).size() : index.search(position).size();
  state.counters[tree ? "moves" : "hits"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_Later, Search, false)->Arg(0)->Arg(6)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Later, Tree, true)->Arg(0)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_OneChangedGameTakenIn(benchmark::State& state) {
  PositionIndex& index = BuiltIndex();
  const std::string path = GamePaths(Collection(100000))[54321];
  const std::string original = MakeRealFileSystem()->readFile(path);
  std::mt19937_64 random(7);
  auto fs = MakeRealFileSystem();
  for (auto _ : state) {
    state.PauseTiming();
    fs->replaceFile(path, FormatGameFile(RandomGame(random, 54321)));
    state.ResumeTiming();
    index.update(path);
  }
  fs->replaceFile(path, original);
  index.update(path);
}
BENCHMARK(BM_OneChangedGameTakenIn)->Unit(benchmark::kMillisecond);

void BM_CacheWritten(benchmark::State& state) {
  const std::string dir = Collection(100000);
  auto fs = MakeRealFileSystem();
  FileCacheStore cache(*fs, dir);
  for (auto _ : state) cache.save(BuiltIndex().games());
  state.counters["cache_mb"] =
      static_cast<double>(fsys::file_size(cache.path())) / (1024.0 * 1024.0);
  state.counters["max_rss_mb"] = MaxRssMb();
}
BENCHMARK(BM_CacheWritten)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
