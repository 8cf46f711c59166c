#pragma once
// The program started in a window on a given X display, in a ProgramRun's directory.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "support/program_run.h"

namespace mdx::test {

// The program in a window: started in the run's directory with the display and the extra
// environment given; stopped (SIGKILL) if still running when the object goes.
class WindowRun {
 public:
  pid_t pid() const { return pid_; }
  WindowRun(const ProgramRun& run, const std::string& display, const std::vector<std::string>& args,
            const std::vector<std::string>& env = {}) {
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(run.dir().c_str()) != 0) _exit(126);
      setenv("DISPLAY", display.c_str(), 1);
      setenv("MARDOVEX_PRINTER", (run.dir() / ".printer").c_str(), 1);
      if (getenv("SDL_AUDIODRIVER") == nullptr) setenv("SDL_AUDIODRIVER", "dummy", 1);
      // Under the sanitizers: the system libraries SDL loads for the window (D-Bus, the X
      // drivers) keep allocations to the end, which are none of ours.
      setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
      for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
      std::vector<std::string> all = {MDX_BINARY, "--ui", "window"};
      all.insert(all.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (auto& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      freopen("/dev/null", "r", stdin);
      freopen((run.dir() / ".stdout").c_str(), "w", stdout);
      freopen((run.dir() / ".stderr").c_str(), "w", stderr);
      execv(MDX_BINARY, argv.data());
      _exit(127);
    }
  }
  ~WindowRun() {
    if (pid_ > 0 && !done_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // The wait status once the program ended, or -1 when it still runs after the time.
  int waitEnd(int timeoutMs) {
    for (int waited = 0; waited <= timeoutMs; waited += 20) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        done_ = true;
        return status;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  bool done_ = false;
};

}  // namespace mdx::test
