#pragma once
// A program run as a child: its standard input and output are pipes to this process, its
// standard error goes nowhere, and it runs in a process group of its own, so a Ctrl+C in
// the terminal reaches only this program, which ends the child itself. Started without a
// shell: the words are the program and its arguments as they are.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace mdx {

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts words[0] (searched on PATH when it holds no "/") with the other words as its
  // arguments. False, with the reason in error, when it cannot be started.
  bool start(const std::vector<std::string>& words, std::string& error);
  bool running() const { return pid_ > 0; }

  // Writes one line (a line end is added). False when the child no longer reads.
  bool writeLine(const std::string& line);

  enum class Read { kLine, kTimeout, kClosed, kInterrupted, kTooLong };
  // The next line the child wrote (its line end removed), waiting at most `wait`. A
  // signal that arrives while waiting gives kInterrupted, so the caller can look at why.
  Read readLine(std::chrono::milliseconds wait, std::string& line);

  // Closes its input and waits up to `grace` for it to end, then kills its process group;
  // the child is always reaped. Safe to call when nothing runs.
  void finish(std::chrono::milliseconds grace);

 private:
  std::optional<std::string> takeLine();

  pid_t pid_ = -1;
  int input_ = -1;   // the child's standard input
  int output_ = -1;  // the child's standard output
  std::string buffer_;
  bool closed_ = false;
};

}  // namespace mdx
