#pragma once
// The printer (channel 3). Output is collected and sent as one job by flush(), which the
// shell calls when a report returns to its menu and at exit; a report abandoned by an
// error discards what it wrote, so no half report is ever printed. Where it goes comes
// from MARDOVEX_PRINTER: a path (appended to) or "|command" (each job on the standard
// input of the command, run by /bin/sh in a process group of its own, its output
// discarded); the default is "|lp". An empty destination keeps the jobs in memory (tests
// read them with sent()).
//
// Sending fails with 68 when the printer cannot be reached (a command that cannot run, a
// path that cannot be opened), 25 when it refuses the job (a command that exits non-zero
// or leaves without reading it, a write that fails) and 24 when a command has not read the
// job and exited within the time limit (its process group is killed, so nothing is left
// waiting).

#include <string>

namespace mdx {

inline constexpr int kPrinterTimeoutMs = 30000;

class Printer {
 public:
  explicit Printer(std::string destination, int timeoutMs = kPrinterTimeoutMs)
      : destination_(std::move(destination)), timeoutMs_(timeoutMs) {}
  void write(const std::string& bytes) { pending_ += bytes; }
  bool hasPending() const { return !pending_.empty(); }
  // Sends what was collected as one job. The job is dropped even when sending fails, so
  // a failed job is never sent twice.
  void flush();
  // Drops what was collected without sending it.
  void discard() { pending_.clear(); }
  const std::string& destination() const { return destination_; }
  // The jobs sent to an in-memory printer, one after the other.
  const std::string& sent() const { return sent_; }

 private:
  std::string destination_;
  int timeoutMs_;
  std::string pending_;
  std::string sent_;
};

}  // namespace mdx
