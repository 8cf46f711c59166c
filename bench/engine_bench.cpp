// The engine service at rest: the CPU this program and the engine use while an engine is
// started and no search runs (the goal is none), over one second of waiting.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/uci_engine.h"

namespace {

// Clock ticks of user and system time of this process's children that still run.
long ChildTicks() {
  long ticks = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    if (!std::getline(in, stat)) continue;
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string state;
    long ppid = 0, skip = 0, utime = 0, stime = 0;
    fields >> state >> ppid;
    for (int i = 0; i < 9; ++i) fields >> skip;
    fields >> utime >> stime;
    if (ppid == ::getpid()) ticks += utime + stime;
  }
  return ticks;
}

double SelfSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_IdleEngine(benchmark::State& state) {
  mdx::EngineSettings settings;
  settings.command = mdx::EngineCommand(nullptr);
  mdx::UciEngine engine(settings);
  if (!engine.start()) {
    state.SkipWithError(engine.error().c_str());
    return;
  }
  double self = 0, child = 0;
  for (auto _ : state) {
    // The look at /proc is left out of this program's share.
    const long childBefore = ChildTicks();
    const double selfBefore = SelfSeconds();
    // What a screen does between keys while nothing is analysed: one look, then it waits.
    engine.poll(std::chrono::milliseconds(0), {});
    std::this_thread::sleep_for(std::chrono::seconds(1));
    self += SelfSeconds() - selfBefore;
    state.PauseTiming();
    child += static_cast<double>(ChildTicks() - childBefore) /
             static_cast<double>(::sysconf(_SC_CLK_TCK));
    state.ResumeTiming();
  }
  const double seconds = static_cast<double>(state.iterations());
  state.counters["program_cpu_pct"] = 100 * self / seconds;
  state.counters["engine_cpu_pct"] = 100 * child / seconds;
}
BENCHMARK(BM_IdleEngine)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
