#pragma once
// A Pc on an in-memory file system driven by a key script, whose backend notes the
// pointer's visibility and shape just before each script event is delivered (so what the
// program showed while it waited for that event) and counts the beeps. Events come only
// to a blocking wait, as they do from a person; a look finds nothing. Header only: the
// test programs that include it link the headless backend.

#include <memory>
#include <string>
#include <vector>

#include "ui/backend/headless/headless_backend.h"
#include "ui/pc/file_system.h"
#include "ui/pc/pc.h"

namespace mdx::test {

struct PointerSeen {
  bool visible = false;
  CursorShape shape;
};

class RecordingBackend : public HeadlessBackend {
 public:
  explicit RecordingBackend(const std::string& script)
      : HeadlessBackend(ParseKeyScript(script)), total_(remaining()), seen(total_) {}

  bool deliverInput(Pc& pc, bool wait) override {
    if (!wait) return true;
    const PointerSeen now{pc.mouse().visible(), pc.mouse().cursor()};
    const size_t before = remaining();
    const bool more = HeadlessBackend::deliverInput(pc, wait);
    if (remaining() < before) seen[total_ - before] = now;
    return more;
  }

  void beep() override { ++beeps; }

 private:
  size_t total_;

 public:
  // Indexed by the script event (0 for the first).
  std::vector<PointerSeen> seen;
  int beeps = 0;
};

struct RecordingPc {
  explicit RecordingPc(const std::string& script)
      : backend(script), fs(new MemoryFileSystem), pc(backend, std::unique_ptr<FileSystem>(fs)) {}

  std::string text(int row, int col, int n) const { return pc.screen().text(row, col, n); }

  RecordingBackend backend;
  MemoryFileSystem* fs;
  Pc pc;
};

}  // namespace mdx::test
