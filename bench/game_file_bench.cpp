// Reading and writing a full game file (199 half-moves, 100 annotations) on an in-memory
// disk, and the parse and format steps alone.
#include <benchmark/benchmark.h>

#include "game/annotation.h"
#include "game/game_file.h"
#include "ui/pc/dos.h"
#include "ui/pc/file_system.h"

namespace {

// Fills the record up to kMoveCapacity and kAnnotationCapacity, so the benchmarks below work on a
// full game. Headings, moves and annotations are filled from index 1.
mdx::GameRecord FullGame() {
  mdx::GameRecord game;
  for (int i = 1; i <= 8; ++i) game.headings[i] = "Heading " + std::to_string(i);
  game.ownerName = "Owner";
  for (int i = 1; i < mdx::kMoveCapacity; ++i) game.moves[i] = "Ng1-f3";
  // The closing "Stop" takes the last slot and is counted in moveCount, which leaves kMoveCapacity
  // - 1 half-moves.
  game.moves[mdx::kMoveCapacity] = "Stop";
  game.moveCount = mdx::kMoveCapacity;
  for (int i = 1; i <= mdx::kAnnotationCapacity; ++i)
    game.annotations[i] = mdx::AnnotationPrefix(2 * i) + std::string(60, 'a');
  game.annotationCount = mdx::kAnnotationCapacity;
  game.annotationPointer = mdx::kAnnotationCapacity + 1;
  game.ply = mdx::kMoveCapacity;
  return game;
}

void BM_ParseGameFile(benchmark::State& state) {
  // Formatted before the loop, so only parsing is timed.
  const std::string bytes = mdx::FormatGameFile(FullGame());
  for (auto _ : state) benchmark::DoNotOptimize(mdx::ParseGameFile(bytes));
}
BENCHMARK(BM_ParseGameFile);

void BM_FormatGameFile(benchmark::State& state) {
  const mdx::GameRecord game = FullGame();
  for (auto _ : state) benchmark::DoNotOptimize(mdx::FormatGameFile(game));
}
BENCHMARK(BM_FormatGameFile);

void BM_ReadGameFile(benchmark::State& state) {
  mdx::MemoryFileSystem fs;
  mdx::Dos dos(fs);
  // Stored in upper case but read below in lower case, so the lookup must ignore case to find it.
  fs.replaceFile("/work/FULL----.GAM", mdx::FormatGameFile(FullGame()));
  for (auto _ : state) benchmark::DoNotOptimize(mdx::ReadGameFile(dos, "/work/full----.gam"));
}
BENCHMARK(BM_ReadGameFile);

void BM_WriteGameFile(benchmark::State& state) {
  mdx::MemoryFileSystem fs;
  mdx::Dos dos(fs);
  const mdx::GameRecord game = FullGame();
  // The same path is written in each pass, so after the first one the file already exists.
  for (auto _ : state) mdx::WriteGameFile(dos, "/work/FULL----.GAM", game);
}
BENCHMARK(BM_WriteGameFile);

}  // namespace

BENCHMARK_MAIN();
