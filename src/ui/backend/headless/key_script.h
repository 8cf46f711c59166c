#pragma once
// Key scripts: the text a headless run types. Every character is typed as itself with the
// scan code a US PC keyboard gives it; line ends are not keys; named keys and mouse
// actions stand in angle brackets, case-insensitive ("<Enter>", "<F1>", "<C-a>", "<lt>",
// "<Click 20,5>", "<ClickPx 100,40>", "<LDown 3,4>", "<LUp>", "<Move 1,1>", ...).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/pc/cell_geometry.h"
#include "ui/pc/keyboard.h"
#include "ui/pc/mouse.h"

namespace mdx {

struct ScriptEvent {
  enum class Kind { Key, Click, Press, Release, Move };
  Kind kind = Kind::Key;
  KeyEvent key;                            // Kind::Key
  MouseButton button = MouseButton::Left;  // Click, Press, Release
  // Where the pointer goes (Click, Press, Move): a text cell, or driver coordinates when
  // pixels is set. A Release leaves the pointer where it is.
  bool pixels = false;
  int row = 0, col = 0;
  int x = 0, y = 0;
  bool operator==(const ScriptEvent&) const = default;
};

// Refusal of a script: the message names the offending notation.
class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The events of a script, in order. Throws KeyScriptError for an unknown key name, a
// missing ">" or a position outside the screen.
std::vector<ScriptEvent> ParseKeyScript(std::string_view text);

// The key a US PC keyboard sends for a code-page-437 character (scan 0 for characters it
// has no key for).
KeyEvent KeyForCharacter(unsigned char ch);

}  // namespace mdx
