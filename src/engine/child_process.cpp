/*
 * Starts a program on two pipes, exchanges lines with it under time limits and ends it. Bytes read
 * collect in one buffer from which whole lines are cut, so a half-received line survives a timeout
 * and is completed by a later read. Starting and destroying both go through finish(), which resets
 * all the state, so one object has at most one child.
 */
#include "engine/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

extern char** environ;

namespace mdx {

namespace {

using Clock = std::chrono::steady_clock;

// A line longer than any an engine writes is nonsense, not something to hold.
constexpr size_t kLineLimit = 64 * 1024;

// A deadline that has passed gives 0, never a negative number, which poll() would take as a wait
// without end.
int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The -1 makes a second call do nothing; otherwise it could close a number the system has since
// given to another file.
void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

ChildProcess::~ChildProcess() { finish(std::chrono::milliseconds(1000)); }

bool ChildProcess::start(const std::vector<std::string>& words, std::string& error) {
  finish(std::chrono::milliseconds(1000));
  if (words.empty()) {
    error = "no command";
    return false;
  }
  // A child that goes away while a line is written must fail the write, not end this
  // program with the game in memory.
  std::signal(SIGPIPE, SIG_IGN);
  int toChild[2], fromChild[2];
  // Close-on-exec keeps these ends out of other programs started from here; the copies that dup2
  // makes on 0 and 1 do not carry the flag.
  if (::pipe2(toChild, O_CLOEXEC) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (::pipe2(fromChild, O_CLOEXEC) != 0) {
    error = std::strerror(errno);
    ::close(toChild[0]);
    ::close(toChild[1]);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Nothing else of this program (the terminal, files being written) reaches the engine.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  // An ignored signal stays ignored in a started program, so the SIG_IGN set above would otherwise
  // pass to the child.
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  // Group 0 means a new group numbered by the child's own pid, which the kill of -pid_ in finish()
  // relies on.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // The error number is the return value here, not errno.
  const int failed = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(toChild[0]);
  ::close(fromChild[1]);
  // This process's copies of the child's ends are closed by now in either case. With the write end
  // still open here, reading would never see the end of the child's output.
  if (failed != 0) {
    error = std::strerror(failed);
    ::close(toChild[1]);
    ::close(fromChild[0]);
    return false;
  }
  pid_ = pid;
  input_ = toChild[1];
  output_ = fromChild[0];
  ::fcntl(input_, F_SETFL, ::fcntl(input_, F_GETFL) | O_NONBLOCK);
  ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
  buffer_.clear();
  closed_ = false;
  return true;
}

bool ChildProcess::writeLine(const std::string& line) {
  if (input_ < 0) return false;
  const std::string data = line + "\n";
  size_t done = 0;
  // A child that stops reading for a second is as good as gone.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(1000);
  while (done < data.size()) {
    const ssize_t n = ::write(input_, data.data() + done, data.size() - done);
    if (n >= 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (errno == EINTR) continue;
    // EAGAIN means the pipe is full, so the loop waits for room and goes on from the bytes already
    // taken. A false result can therefore follow a partly sent line.
    if (errno != EAGAIN) return false;
    pollfd p{input_, POLLOUT, 0};
    const int left = MillisecondsUntil(deadline);
    if (left == 0 || (::poll(&p, 1, left) == 0)) return false;
  }
  return true;
}

std::optional<std::string> ChildProcess::takeLine() {
  const size_t end = buffer_.find('\n');
  if (end == std::string::npos) return std::nullopt;
  std::string line = buffer_.substr(0, end);
  buffer_.erase(0, end + 1);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

ChildProcess::Read ChildProcess::readLine(std::chrono::milliseconds wait, std::string& line) {
  const Clock::time_point deadline = Clock::now() + wait;
  for (;;) {
    // Buffered lines go first, so those received before the child closed its output are still
    // handed out.
    if (std::optional<std::string> taken = takeLine()) {
      line = std::move(*taken);
      return Read::kLine;
    }
    // Only an unfinished line can get this far. It stays in the buffer, so further calls give the
    // same answer until finish().
    if (buffer_.size() > kLineLimit) return Read::kTooLong;
    if (closed_ || output_ < 0) return Read::kClosed;
    pollfd p{output_, POLLIN, 0};
    // The deadline was fixed before the loop, so output arriving in small pieces does not lengthen
    // the wait.
    const int ready = ::poll(&p, 1, MillisecondsUntil(deadline));
    if (ready < 0) {
      if (errno == EINTR) return Read::kInterrupted;
      return Read::kClosed;
    }
    if (ready == 0) return Read::kTimeout;
    char chunk[4096];
    const ssize_t n = ::read(output_, chunk, sizeof chunk);
    if (n > 0) {
      buffer_.append(chunk, static_cast<size_t>(n));
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
      // The next round reports kClosed; a last piece without a line end is not returned.
      closed_ = true;
    }
  }
}

void ChildProcess::finish(std::chrono::milliseconds grace) {
  // End of file on its input is the child's cue to leave, so this comes before the wait.
  CloseFd(input_);
  if (pid_ > 0) {
    const Clock::time_point deadline = Clock::now() + grace;
    int status = 0;
    pid_t reaped = 0;
    while ((reaped = ::waitpid(pid_, &status, WNOHANG)) == 0 && MillisecondsUntil(deadline) > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The whole group: whatever the engine started goes with it.
    ::kill(-pid_, SIGKILL);
    // Zero means the child was still running at the deadline; after the kill this wait collects it
    // so that no zombie stays.
    if (reaped == 0) {
      while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
    }
  }
  pid_ = -1;
  CloseFd(output_);
  buffer_.clear();
  closed_ = false;
}

}  // namespace mdx
