// Headless start-up to the main menu and Quit: the real program, run in a fresh directory
// with a settings file and the key script "Q<CR>". Reported as the median of repetitions.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct TempRun {
  TempRun() {
    std::string tmpl = (fs::temp_directory_path() / "mdx-bench-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir = tmpl;
    std::ofstream(dir / "mardovex.dat", std::ios::binary)
        << "./\r\n\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n 4 \r\n 1 \r\n 63 \r\n 0 \r\n 3 "
           "\r\n 6 \r\n";
    std::ofstream(dir / "keys", std::ios::binary) << "Q<CR>";
    command = "cd '" + dir.string() +
              "' && MARDOVEX_PRINTER=./printer '" MDX_BINARY "' --headless -s keys >/dev/null 2>&1";
  }
  ~TempRun() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
  std::string command;
};

void BM_StartUpToMainMenuAndQuit(benchmark::State& state) {
  TempRun run;
  for (auto _ : state) {
    const int status = std::system(run.command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not end with status 0");
      break;
    }
  }
}

BENCHMARK(BM_StartUpToMainMenuAndQuit)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
