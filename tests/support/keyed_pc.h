#pragma once
// A Pc on an in-memory file system for unit tests of the layers that draw and ask: keys are
// put into its keyboard before the routine runs, and a wait with none left throws
// InputExhausted, as a headless run does when its script is used up.

#include <memory>
#include <string>

#include "ui/pc/backend.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"
#include "ui/pc/pc.h"

namespace mdx::test {

class KeyedBackend : public Backend {
 public:
  void present(const Pc&) override {}
  bool deliverInput(Pc&, bool) override { return false; }
  bool supportsVideoMode(int mode) const override { return mode == kModeText || graphics; }
  bool graphics = false;  // pretend the screen can show the graphics modes
};

struct KeyedPc {
  KeyedPc() : fs(new MemoryFileSystem), pc(backend, std::unique_ptr<FileSystem>(fs), Options()) {}

  static PcOptions Options() {
    PcOptions options;
    options.mouse = false;
    options.printer.clear();
    return options;
  }

  // Types ordinary characters (with a placeholder scan code: the routines under test go by
  // the character), and the named keys below.
  void type(const std::string& text) {
    for (char c : text) pc.keyboard().push({static_cast<uint8_t>(c), 0x39});
  }
  void enter() { pc.keyboard().push({13, 28}); }
  void escape() { pc.keyboard().push({27, 1}); }
  void up() { pc.keyboard().push({0, 72}); }
  void down() { pc.keyboard().push({0, 80}); }

  std::string text(int row, int col, int n) const { return pc.screen().text(row, col, n); }
  const Cell& cell(int row, int col) const { return pc.screen().at(row, col); }

  KeyedBackend backend;
  MemoryFileSystem* fs;
  Pc pc;
};

}  // namespace mdx::test
