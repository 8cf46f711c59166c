// The F1 list of the file picker in a directory of 1,000 game files: the prompt, the
// search, drawing the list, End and Enter. On the in-memory disk and on the real one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "files/file_prompt.h"
#include "ui/backend/headless/headless_backend.h"
#include "ui/backend/headless/scripted_pc.h"
#include "ui/pc/file_system.h"
#include "ui/pc/pc.h"

namespace {

constexpr int kFiles = 1000;
constexpr const char* kKeys = "<F1><End><Enter>";

std::string GameName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "G%04d---.GAM", i);
  return name;
}

// One F1 list; the chosen name is checked so that a broken picker does not pass for a
// fast one.
void PickLast(benchmark::State& state, mdx::Pc& pc, const std::string& directory) {
  pc.screen().locate(22, 1);
  const mdx::FileSpec picked = mdx::DOSFILES(pc, 2, {directory, "*", "GAM"});
  if (picked.name != "G1000---") state.SkipWithError(("picked " + picked.name).c_str());
}

void BM_F1ListInMemory(benchmark::State& state) {
  mdx::ScriptedPc t("");
  for (int i = 1; i <= kFiles; ++i) t.fs().replaceFile("/work/" + GameName(i), "");
  for (auto _ : state) {
    t.type(kKeys);
    PickLast(state, t.pc, "");
  }
}
BENCHMARK(BM_F1ListInMemory)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_F1ListOnDisk(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("mdx_picker_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (int i = 1; i <= kFiles; ++i) std::ofstream(dir / GameName(i)) << "";
  mdx::HeadlessBackend backend;
  mdx::PcOptions options;
  options.printer.clear();
  mdx::Pc pc(backend, mdx::MakeRealFileSystem(), options);
  for (auto _ : state) {
    backend.append(mdx::ParseKeyScript(kKeys));
    PickLast(state, pc, dir.string() + "/");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_F1ListOnDisk)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
