#include "ui/backend/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace mdx::terminal_signals {

namespace {

constexpr std::array<int, 8> kFatal = {SIGTERM, SIGINT, SIGQUIT, SIGSEGV,
                                       SIGABRT, SIGBUS, SIGFPE,  SIGILL};

// What the handlers need. Written only outside handlers, before Arm publishes it.
struct State {
  volatile sig_atomic_t armed = 0;
  int fd = -1;
  termios original{};
  char reset[256] = {};
  size_t resetLength = 0;
  int resizePipe[2] = {-1, -1};
  struct sigaction previous[kFatal.size()] = {};
  struct sigaction previousWinch = {};
  struct sigaction previousHangUp = {};
  volatile sig_atomic_t hungUp = 0;
  struct sigaction previousContinue = {};
  volatile sig_atomic_t stopRequested = 0;
  volatile sig_atomic_t continued = 0;
  struct sigaction previousInteractive[3] = {};
  bool installed = false;
  bool atExitHooked = false;
};

State state;

// Async-signal-safe: only write() and tcsetattr().
void RestoreTerminal() {
  if (!state.armed) return;
  state.armed = 0;
  size_t done = 0;
  while (done < state.resetLength) {
    const ssize_t n = write(state.fd, state.reset + done, state.resetLength - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  tcsetattr(state.fd, TCSANOW, &state.original);
}

void OnFatal(int sig) {
  const int saved = errno;
  RestoreTerminal();
  for (size_t i = 0; i < kFatal.size(); ++i) {
    if (kFatal[i] == sig) sigaction(sig, &state.previous[i], nullptr);
  }
  errno = saved;
  // Die of the same signal (or let the handler that was there before, a sanitizer's for
  // instance, report it).
  raise(sig);
}

// Wakes a poll() on the resize pipe.
void Wake() {
  const int saved = errno;
  const char byte = 'w';
  [[maybe_unused]] ssize_t n = write(state.resizePipe[1], &byte, 1);
  errno = saved;
}

void OnResize(int) { Wake(); }

// A stop from outside (kill -TSTP, the shell's suspend) is carried out by the backend when
// it next looks, after it has given the terminal back.
void OnStop(int) {
  state.stopRequested = 1;
  Wake();
}

// A hang-up is carried out by the backend when it next looks: the program still has to
// keep what the user would lose.
void OnHangUp(int) {
  state.hungUp = 1;
  Wake();
}

void OnContinue(int) {
  state.continued = 1;
  Wake();
}

bool Take(volatile sig_atomic_t& flag) {
  if (!flag) return false;
  flag = 0;
  return true;
}

void AtExit() { RestoreTerminal(); }

}  // namespace

void Install() {
  if (state.installed) return;
  if (pipe(state.resizePipe) == 0) {
    for (int fd : state.resizePipe) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnFatal;
  action.sa_flags = SA_NODEFER;
  for (size_t i = 0; i < kFatal.size(); ++i) {
    sigaction(kFatal[i], nullptr, &state.previous[i]);
    // A signal the program was started with ignored (nohup, a background job) stays so.
    if (state.previous[i].sa_handler == SIG_IGN) continue;
    sigaction(kFatal[i], &action, nullptr);
  }
  struct sigaction winch {};
  sigemptyset(&winch.sa_mask);
  winch.sa_handler = OnResize;
  winch.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &winch, &state.previousWinch);
  struct sigaction jobControl {};
  sigemptyset(&jobControl.sa_mask);
  jobControl.sa_flags = SA_RESTART;
  struct sigaction previousStop {};
  sigaction(SIGTSTP, nullptr, &previousStop);
  if (previousStop.sa_handler != SIG_IGN) {  // a program started with stops ignored keeps them so
    jobControl.sa_handler = OnStop;
    sigaction(SIGTSTP, &jobControl, nullptr);
  }
  jobControl.sa_handler = OnContinue;
  sigaction(SIGCONT, &jobControl, &state.previousContinue);
  sigaction(SIGHUP, nullptr, &state.previousHangUp);
  if (state.previousHangUp.sa_handler != SIG_IGN) {  // nohup keeps its meaning
    jobControl.sa_handler = OnHangUp;
    sigaction(SIGHUP, &jobControl, nullptr);
  }
  if (!state.atExitHooked) {
    std::atexit(AtExit);
    state.atExitHooked = true;
  }
  state.installed = true;
}

void Arm(int fd, const termios& original, std::string reset) {
  state.armed = 0;
  state.fd = fd;
  state.original = original;
  state.resetLength = std::min(reset.size(), sizeof state.reset);
  std::memcpy(state.reset, reset.data(), state.resetLength);
  state.armed = 1;
}

void Disarm() { state.armed = 0; }

int ResizeFd() { return state.resizePipe[0]; }

bool TakeResize() {
  bool resized = false;
  char buffer[64];
  while (state.resizePipe[0] >= 0 && read(state.resizePipe[0], buffer, sizeof buffer) > 0) {
    resized = true;
  }
  return resized;
}

bool TakeStopRequest() { return Take(state.stopRequested); }

bool TakeContinued() { return Take(state.continued); }

bool TakeHangUp() { return Take(state.hungUp); }

void StopProcess() {
  struct sigaction stop {};
  sigemptyset(&stop.sa_mask);
  stop.sa_handler = SIG_DFL;
  struct sigaction ours {};
  sigaction(SIGTSTP, &stop, &ours);
  // The process stops here and goes on when it is continued (SIGCONT).
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

void UninstallForChild() {
  if (!state.installed) return;
  for (size_t i = 0; i < kFatal.size(); ++i) sigaction(kFatal[i], &state.previous[i], nullptr);
  sigaction(SIGWINCH, &state.previousWinch, nullptr);
  sigaction(SIGCONT, &state.previousContinue, nullptr);
  sigaction(SIGHUP, &state.previousHangUp, nullptr);
  constexpr std::array<int, 3> kInteractive = {SIGINT, SIGQUIT, SIGTSTP};
  for (int sig : kInteractive) signal(sig, SIG_DFL);
}

void IgnoreInteractive(bool ignore) {
  constexpr std::array<int, 3> kInteractive = {SIGINT, SIGQUIT, SIGTSTP};
  if (ignore) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = SIG_IGN;
    for (size_t i = 0; i < kInteractive.size(); ++i) {
      sigaction(kInteractive[i], &action, &state.previousInteractive[i]);
    }
  } else {
    for (size_t i = 0; i < kInteractive.size(); ++i) {
      sigaction(kInteractive[i], &state.previousInteractive[i], nullptr);
    }
  }
}

}  // namespace mdx::terminal_signals
