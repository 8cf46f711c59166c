// The F1 list of the file picker: the prompt, the search, drawing the list, End and Enter,
// in a directory of 1,000 game files (in memory and on disk) and of 20,000 on disk; `ls -l`
// of the same 20,000-file directory, spawned as hyperfine -N would; and the real program's
// start-up to the main menu and Quit in an empty directory and among 20,000 game files,
// with the settings file spelled as the program writes it and spelled otherwise.
//
// MDX_PICKER_BENCH_DIR=DIR keeps the 20,000-file directory at DIR (made when missing), so
// that bench/picker_vs_ls.sh can time `ls -l` on it with hyperfine in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/file_list.h"
#include "files/file_prompt.h"
#include "ui/backend/headless/headless_backend.h"
#include "ui/backend/headless/scripted_pc.h"
#include "ui/pc/file_system.h"
#include "ui/pc/pc.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKeys = "<F1><End><Enter>";
constexpr int kManyFiles = 20000;

std::string GameName(int i) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%05d", i % 100000);
  return std::string("G") + digits + "--.GAM";
}

// The last name End reaches: the list shows at most kMaxListedFiles names.
std::string LastListed(int files) {
  return GameName(std::min(files, mdx::kMaxListedFiles)).substr(0, 8);
}

void WriteSettings(const fs::path& path) {
  std::ofstream(path, std::ios::binary)
      << "./\r\n\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n 4 \r\n 1 \r\n 63 \r\n 0 \r\n 3 "
         "\r\n 6 \r\n";
}

// A directory of game files on disk, removed at the end unless it was asked for by name.
class GameDirectory {
 public:
  GameDirectory(int files, const char* keepAt) {
    keep_ = keepAt != nullptr && *keepAt != '\0';
    dir_ = keep_ ? fs::path(keepAt)
                 : fs::temp_directory_path() / ("mdx_picker_bench_" + std::to_string(::getpid()) +
                                                "_" + std::to_string(files));
    fs::create_directories(dir_);
    for (int i = 1; i <= files; ++i) {
      const fs::path file = dir_ / GameName(i);
      if (!fs::exists(file)) std::ofstream(file) << "";
    }
  }
  ~GameDirectory() {
    std::error_code ec;
    if (!keep_) fs::remove_all(dir_, ec);
  }
  const fs::path& path() const { return dir_; }

 private:
  fs::path dir_;
  bool keep_ = false;
};

GameDirectory& ManyFiles() {
  static GameDirectory dir(kManyFiles, std::getenv("MDX_PICKER_BENCH_DIR"));
  return dir;
}

// One F1 list; the chosen name is checked so that a broken picker does not pass for a
// fast one.
void PickLast(benchmark::State& state, mdx::Pc& pc, const std::string& directory,
              const std::string& expected) {
  pc.screen().locate(22, 1);
  const mdx::FileSpec picked = mdx::DOSFILES(mdx::Ui{pc, 2}, {directory, "*", "GAM"});
  if (picked.name != expected) state.SkipWithError(("picked " + picked.name).c_str());
}

// On the in-memory disk: what the program itself spends, without the system's calls.
void BM_F1ListInMemory(benchmark::State& state) {
  const int files = static_cast<int>(state.range(0));
  mdx::ScriptedPc t("");
  for (int i = 1; i <= files; ++i) t.fs().replaceFile("/work/" + GameName(i), "");
  for (auto _ : state) {
    t.type(kKeys);
    PickLast(state, t.pc, "", LastListed(files));
  }
}

void F1ListOnDisk(benchmark::State& state, const fs::path& dir, int files) {
  mdx::HeadlessBackend backend;
  mdx::PcOptions options;
  options.printer.clear();
  mdx::Pc pc(backend, mdx::MakeRealFileSystem(), options);
  for (auto _ : state) {
    backend.append(mdx::ParseKeyScript(kKeys));
    PickLast(state, pc, dir.string() + "/", LastListed(files));
  }
}

void BM_F1ListOnDisk(benchmark::State& state) {
  GameDirectory dir(1000, nullptr);
  F1ListOnDisk(state, dir.path(), 1000);
}

void BM_F1List20000OnDisk(benchmark::State& state) {
  F1ListOnDisk(state, ManyFiles().path(), kManyFiles);
}

// Runs a program to its end: in dir, with its output to /dev/null; false unless it ended
// with the status wanted.
bool RunProgram(const std::vector<std::string>& argv, const fs::path& dir, int wanted) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0), ::dup2(null, 1), ::dup2(null, 2);
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == wanted;
}

// `ls -l` of the 20,000-file directory, as hyperfine -N times it: spawned and waited for.
void BM_LsLong20000(benchmark::State& state) {
  const std::string dir = ManyFiles().path().string();
  for (auto _ : state) {
    if (!RunProgram({"ls", "-l", dir}, ".", 0)) state.SkipWithError("ls -l failed");
  }
}

// Start-up to the main menu and Quit: the real program with the key script "Q<CR>", in
// a directory of state.range(0) game files; range(1) 0 names the settings file
// "mardovex.dat" as the program writes it, 1 spells it "Mardovex.Dat".
void BM_StartUpAndQuit(benchmark::State& state) {
  const int files = static_cast<int>(state.range(0));
  const bool otherSpelling = state.range(1) != 0;
  const fs::path dir =
      files == 0 ? fs::temp_directory_path() / ("mdx_startup_bench_" + std::to_string(::getpid()))
                 : ManyFiles().path();
  fs::create_directories(dir);
  const fs::path settings = dir / (otherSpelling ? "Mardovex.Dat" : "mardovex.dat");
  WriteSettings(settings);
  std::ofstream(dir / ".keys", std::ios::binary) << "Q<CR>";
  ::setenv("MARDOVEX_PRINTER", (dir / ".printer").c_str(), 1);
  for (auto _ : state) {
    if (!RunProgram({MDX_BINARY, "--headless", "-s", ".keys"}, dir, 0)) {
      state.SkipWithError("the program did not end with status 0");
      break;
    }
  }
  fs::remove(settings);
  fs::remove(dir / ".keys");
  if (files == 0) fs::remove_all(dir);
}

BENCHMARK(BM_F1ListInMemory)
    ->Arg(1000)
    ->Arg(kManyFiles)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_F1ListOnDisk)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_F1List20000OnDisk)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LsLong20000)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpAndQuit)
    ->ArgsProduct({{0, kManyFiles}, {0, 1}})
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
