#pragma once
// A scripted PC with game files in its working directory (/work), for the picker tests.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ui/backend/headless/scripted_pc.h"
#include "ui/input.h"

namespace mdx::test {

inline constexpr char kArrowUp = '\x18';
inline constexpr char kArrowDown = '\x19';
inline constexpr char kTrack = '\xB2';
inline constexpr char kThumb = '\xB1';

struct PickerRig {
  explicit PickerRig(const std::string& script, bool mouse = true)
      : t(MakeScriptedPc(script, Options(mouse))), mouseFlag(ResetMouse(t->pc)) {}

  static PcOptions Options(bool mouse) {
    PcOptions options;
    options.mouse = mouse;
    return options;
  }

  void addFiles(const std::vector<std::string>& names, const std::string& dir = "/work/") {
    for (const std::string& name : names) t->fs().replaceFile(dir + name, "");
  }
  // count files named like "F07.GAM", numbered from 1 with `digits` digits.
  void addNumberedFiles(int count, int digits) {
    for (int i = 1; i <= count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "F%0*d.GAM", digits, i);
      t->fs().replaceFile(std::string("/work/") + name, "");
    }
  }

  Pc& pc() { return t->pc; }
  void locate(int row, int col) { t->pc.screen().locate(row, col); }
  std::string text(int row, int col, int n) const { return t->text(row, col, n); }
  char at(int row, int col) const { return t->text(row, col, 1)[0]; }
  // The row of the thumb in a scroll-bar column, 0 when none is shown.
  int thumbRow(int col) const {
    for (int row = 1; row <= 25; ++row) {
      if (at(row, col) == kThumb) return row;
    }
    return 0;
  }

  std::unique_ptr<ScriptedPc> t;
  int mouseFlag;
};

}  // namespace mdx::test
