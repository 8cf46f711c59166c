#pragma once
// A PC driven by a key script for the input routines and widgets: any video mode can be
// set, the tones are recorded, and the backend notes whether the pointer was shown while
// the program waited, and keeps the screen of every look for input.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/backend/headless/headless_backend.h"
#include "ui/pc/file_system.h"
#include "ui/pc/pc.h"

namespace mdx::test {

class RigBackend : public HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  bool supportsVideoMode(int) const override { return true; }
  void tone(int frequency, int) override { tones.push_back(frequency); }
  bool deliverInput(Pc& pc, bool wait) override {
    if (pc.mouse().visible()) pointerShown = true;
    frames.push_back(pc.screen());
    return HeadlessBackend::deliverInput(pc, wait);
  }

  std::vector<int> tones;
  std::vector<TextScreen> frames;  // the screen at every look or wait for input, in order
  bool pointerShown = false;
};

inline PcOptions RigOptions(bool mouse) {
  PcOptions options;
  options.mouse = mouse;
  options.printer.clear();
  return options;
}

struct Rig {
  explicit Rig(std::string_view script, bool mouse = true)
      : backend(ParseKeyScript(script)),
        pc(backend, std::make_unique<MemoryFileSystem>(), RigOptions(mouse)) {}

  // Columns c..c+n-1 of row r as the model holds them, and as the screen stood when the
  // program last looked for input (what the user saw while it waited).
  std::string text(int r, int c, int n) const { return pc.screen().text(r, c, n); }
  std::string shown(int r, int c, int n) const { return backend.lastScreen().text(r, c, n); }
  void locate(int r, int c) { pc.screen().locate(r, c); }
  // Cells that differ between two shown frames.
  int changedCells(size_t a, size_t b) const {
    const auto& x = backend.frames[a].cells();
    const auto& y = backend.frames[b].cells();
    int n = 0;
    for (size_t i = 0; i < x.size(); ++i) n += x[i] != y[i];
    return n;
  }

  RigBackend backend;
  Pc pc;
};

}  // namespace mdx::test
