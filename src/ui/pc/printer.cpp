#include "ui/pc/printer.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "ui/pc/error.h"

namespace mdx {

namespace {

constexpr int kWriteTimeoutMs = 30000;

// Writes everything to the descriptor; a reader that takes nothing for the timeout gives
// 24, a reader that went away 25.
void writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    pollfd p{fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, kWriteTimeoutMs);
    if (ready == 0) RaiseError(kErrorDeviceTimeout);
    if (ready < 0) {
      if (errno == EINTR) continue;
      RaiseError(kErrorDeviceFault);
    }
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      RaiseError(kErrorDeviceFault);
    }
    done += static_cast<size_t>(n);
  }
}

// Pipes the job to the user's configured print command.
void pipeTo(const std::string& command, const std::string& job) {
  // "|" and nothing after it names no printer at all.
  if (command.find_first_not_of(" \t") == std::string::npos) RaiseError(kErrorDeviceUnavailable);
  // A command that exits early must not kill the program with SIGPIPE.
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &old);
  // The command shares the program's terminal: whatever it says there (a spooler's job
  // number, a complaint) would land across the full-screen display, so it goes nowhere.
  const std::string quiet = "exec >/dev/null 2>&1\n" + command;
  std::FILE* pipe = ::popen(quiet.c_str(), "w");
  if (pipe == nullptr) {
    sigaction(SIGPIPE, &old, nullptr);
    RaiseError(kErrorDeviceUnavailable);
  }
  int failure = 0;
  try {
    writeAll(fileno(pipe), job);
  } catch (const PcError& e) {
    failure = e.code();
  }
  const int status = ::pclose(pipe);
  sigaction(SIGPIPE, &old, nullptr);
  if (status == -1) RaiseError(kErrorDeviceUnavailable);
  // The shell answers 127 when the command does not exist, 126 when it cannot run.
  if (WIFEXITED(status) && (WEXITSTATUS(status) == 127 || WEXITSTATUS(status) == 126))
    RaiseError(kErrorDeviceUnavailable);
  if (failure != 0) RaiseError(failure);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) RaiseError(kErrorDeviceFault);
}

void appendTo(const std::string& path, const std::string& job) {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (f == nullptr) RaiseError(kErrorDeviceUnavailable);
  const bool ok = std::fwrite(job.data(), 1, job.size(), f) == job.size();
  if (std::fclose(f) != 0 || !ok) RaiseError(kErrorDeviceFault);
}

}  // namespace

void Printer::flush() {
  if (pending_.empty()) return;
  std::string job;
  job.swap(pending_);
  if (destination_.empty()) {
    sent_ += job;
  } else if (destination_.front() == '|') {
    pipeTo(destination_.substr(1), job);
  } else {
    appendTo(destination_, job);
  }
}

}  // namespace mdx
