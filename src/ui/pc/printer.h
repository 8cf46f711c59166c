#pragma once
// The printer (channel 3). Output is collected and sent as one job by flush(), which the
// shell calls when a report returns to its menu and at exit. Where it goes comes from
// MARDOVEX_PRINTER: a path (appended to) or "|command" (each job piped to it); the default
// is "|lp". An empty destination keeps the jobs in memory (tests read them with sent()).
// A printer that cannot be reached raises 68 (no spooler or device), 25 (the spooler
// refused the job) or 24 (a write timed out) when the job is sent.

#include <string>

namespace mdx {

class Printer {
 public:
  explicit Printer(std::string destination) : destination_(std::move(destination)) {}
  void write(const std::string& bytes) { pending_ += bytes; }
  bool hasPending() const { return !pending_.empty(); }
  // Sends what was collected as one job. The job is dropped even when sending fails, so
  // a failed job is never sent twice.
  void flush();
  const std::string& destination() const { return destination_; }
  // The jobs sent to an in-memory printer, one after the other.
  const std::string& sent() const { return sent_; }

 private:
  std::string destination_;
  std::string pending_;
  std::string sent_;
};

}  // namespace mdx
