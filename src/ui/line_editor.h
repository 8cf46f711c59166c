#pragma once
// EDITLIN2: edits one line of text in place at the cursor (insert / overwrite, Home, End,
// Backspace, Delete), ended by Enter, Escape, F1 or a full line.

#include <string>

#include "ui/pc/pc.h"

namespace mdx {

struct LineEditResult {
  std::string text;    // the edited text, trailing blanks removed
  std::string marker;  // "" after Enter or a full line, "Q" after Escape, "F1" after F1
  bool escaped() const { return marker == "Q"; }
  bool f1() const { return marker == "F1"; }
};

LineEditResult EDITLIN2(Pc& pc, const std::string& text);

}  // namespace mdx
