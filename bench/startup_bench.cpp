// Start-up to the main menu and Quit, as a user meets it: the real program on a terminal
// of its own (a pseudo-terminal of 80 x 25, TERM=xterm-256color) with the key script
// "Q<CR>", and the headless run. Beside them in the same run the reference: /bin/true
// started the same way, the floor of starting any program on that terminal. Each is the
// median of repetitions; the ratios are printed at the end. MDX_BENCH_BINARY names another
// build of the program to time instead (an older one, to compare).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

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
  }
  ~TempRun() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

// Runs the command on a new pseudo-terminal, reading all it writes, until it ends; its
// exit status.
int RunOnTerminal(const TempRun& run, const std::vector<std::string>& args) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) return -1;
  if (child == 0) {
    if (chdir(run.dir.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    unsetenv("COLORTERM");
    setenv("MARDOVEX_PRINTER", "./printer", 1);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  char buffer[65536];
  while (read(master, buffer, sizeof buffer) > 0) {
  }
  close(master);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the command with standard output and error to /dev/null; its exit status.
int RunHeadless(const TempRun& run, const std::vector<std::string>& args) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const fs::path before = fs::current_path();
  fs::current_path(run.dir);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  fs::current_path(before);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program timed: the build's own unless MDX_BENCH_BINARY names another.
std::string Program() {
  const char* other = std::getenv("MDX_BENCH_BINARY");
  return other != nullptr && *other != '\0' ? other : MDX_BINARY;
}

std::map<std::string, double>& Medians() {
  static std::map<std::string, double> medians;
  return medians;
}

// Times the runs by hand so that the median of this benchmark can be kept for the ratios.
void Measure(benchmark::State& state, const std::string& name, bool terminal,
             const std::vector<std::string>& args) {
  TempRun run;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int status = terminal ? RunOnTerminal(run, args) : RunHeadless(run, args);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) {
      state.SkipWithError("the program did not end with status 0");
      return;
    }
    times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  if (!times.empty()) Medians()[name] = times[times.size() / 2];
}

void BM_Terminal_StartUpAndQuit(benchmark::State& state) {
  Measure(state, "Terminal_StartUpAndQuit", true, {Program(), "-s", "keys"});
}
void BM_Terminal_Reference_True(benchmark::State& state) {
  Measure(state, "Terminal_Reference_True", true, {"/bin/true"});
}
void BM_Headless_StartUpAndQuit(benchmark::State& state) {
  Measure(state, "Headless_StartUpAndQuit", false, {Program(), "--headless", "-s", "keys"});
}
void BM_Headless_Reference_True(benchmark::State& state) {
  Measure(state, "Headless_Reference_True", false, {"/bin/true"});
}

BENCHMARK(BM_Terminal_StartUpAndQuit)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);
BENCHMARK(BM_Terminal_Reference_True)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);
BENCHMARK(BM_Headless_StartUpAndQuit)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);
BENCHMARK(BM_Headless_Reference_True)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  auto& m = Medians();
  const auto line = [&](const char* what, const std::string& ours, const std::string& reference) {
    const std::string& o = ours;
    const std::string& r = reference;
    if (m.count(o) == 0 || m.count(r) == 0) return;
    std::printf("%s: median %.2f ms, /bin/true %.2f ms, ratio %.2f x (%.2f ms above it)\n", what,
                m[o], m[r], m[o] / m[r], m[o] - m[r]);
  };
  line("start-up and Quit in a terminal", "Terminal_StartUpAndQuit", "Terminal_Reference_True");
  line("start-up and Quit headless", "Headless_StartUpAndQuit", "Headless_Reference_True");
  return 0;
}
