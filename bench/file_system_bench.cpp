// Listing a directory of 20,000 game files on the real disk: the file system's list, the
// DOS search for "*.GAM" over it, and "ls -l" of the same directory for comparison.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ui/pc/dos.h"
#include "ui/pc/file_system.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 20000;

// The directory, made once for all the benchmarks of the run and removed at its end.
struct GameFiles {
  GameFiles() : dir(fs::temp_directory_path() / ("mdx_fs_bench_" + std::to_string(::getpid()))) {
    fs::create_directories(dir);
    for (int i = 1; i <= kFiles; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "G%05d--.GAM", i);
      std::ofstream(dir / name) << "";
    }
  }
  ~GameFiles() { fs::remove_all(dir); }
  fs::path dir;
};

const fs::path& GameDirectory() {
  static const GameFiles files;
  return files.dir;
}

void BM_ListOnDisk(benchmark::State& state) {
  const auto files = mdx::MakeRealFileSystem();
  const std::string dir = GameDirectory().string();
  for (auto _ : state) {
    const auto entries = files->list(dir);
    if (entries.size() != kFiles) state.SkipWithError("wrong number of entries");
  }
}
BENCHMARK(BM_ListOnDisk)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FindGamesOnDisk(benchmark::State& state) {
  const auto files = mdx::MakeRealFileSystem();
  mdx::Dos dos(*files);
  const std::string pattern = GameDirectory().string() + "/*.GAM";
  for (auto _ : state) {
    const auto found = dos.find(pattern);
    if (found.size() != kFiles) state.SkipWithError("wrong number of matches");
  }
}
BENCHMARK(BM_FindGamesOnDisk)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LsLongOfTheSameDirectory(benchmark::State& state) {
  const std::string command = "ls -l '" + GameDirectory().string() + "' >/dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("ls failed");
  }
}
BENCHMARK(BM_LsLongOfTheSameDirectory)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
