// The window as a module loaded at run time: a copy of the program without it says so, and
// the program finds it where an install puts it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/program_run.h"

namespace mdx::test {
namespace {

namespace fs = std::filesystem;

// Runs the program at that path in the run's directory; its status, standard error in err.
int RunCopy(const ProgramRun& run, const fs::path& program, const std::string& environment,
            const std::string& arguments, std::string& err) {
  const fs::path errFile = run.dir() / "stderr.txt";
  const std::string command =
      "cd '" + run.dir().string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " + environment + " '" +
      program.string() + "' " + arguments + " </dev/null >/dev/null 2>'" + errFile.string() + "'";
  const int status = std::system(command.c_str());
  std::ifstream in(errFile);
  std::stringstream text;
  text << in.rdbuf();
  err = text.str();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WindowModule, MissingItIsSaidAndTheInstalledPlaceIsFound) {
  ProgramRun run;
  run.writeDefaultSettings();
  run.writeFile("keys", "Q<CR>");
  const fs::path bin = run.dir() / "prefix" / "bin";
  fs::create_directories(bin);
  fs::copy_file(MDX_BINARY, bin / "mardovex");

  std::string err;
  EXPECT_EQ(RunCopy(run, bin / "mardovex", "", "--ui window -s keys", err), 1);
  EXPECT_NE(err.find("--ui window is not available: the window module is not installed"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find((bin / "mardovex-window.so").string()), std::string::npos) << err;

  // Where an install puts it; SDL's dummy driver stands in for a display.
  const fs::path lib = bin / MDX_MODULE_DIR;
  fs::create_directories(lib);
  fs::copy_file(MDX_WINDOW_MODULE, lib / "mardovex-window.so");
  EXPECT_EQ(RunCopy(run, bin / "mardovex", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                    "--ui window -s keys", err),
            0)
      << err;

  // A file of that name that is no module of this program.
  fs::remove(lib / "mardovex-window.so");
  fs::copy_file("/bin/true", bin / "mardovex-window.so");
  EXPECT_EQ(RunCopy(run, bin / "mardovex", "", "--ui window -s keys", err), 1);
  EXPECT_NE(err.find("cannot load " + (bin / "mardovex-window.so").string()), std::string::npos)
      << err;
}

}  // namespace
}  // namespace mdx::test
