#pragma once
// Turns the bytes a terminal sends into the PC's key presses and into mouse reports: UTF-8
// back to code page 437, escape sequences to the extended keys, Escape and a character to
// the PC's Alt keys, xterm mouse reports (SGR and the old X10 form) to presses, releases
// and moves at a text cell. Pure: bytes in, events out, with an explicit call for the
// timeout that settles a lone Escape.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/pc/keyboard.h"
#include "ui/pc/mouse.h"

namespace mdx {

struct MouseReport {
  enum class Action { Press, Release, Move };
  Action action = Action::Move;
  // The button pressed or released; none for a move, and for the X10 release, which does
  // not say which button went up (every button counts as released then).
  std::optional<MouseButton> button;
  int row = 1;  // terminal cell, counted from 1
  int col = 1;
  bool operator==(const MouseReport&) const = default;
};

using InputEvent = std::variant<KeyEvent, MouseReport>;

class KeyDecoder {
 public:
  // Decodes as much of the input as forms whole keys and reports; an unfinished sequence
  // (an Escape that may start one, half a UTF-8 character) is kept for the next call.
  std::vector<InputEvent> feed(std::string_view bytes);

  // True while unfinished input is held back, waiting for more bytes or for expire().
  bool pending() const { return !held_.empty(); }

  // No more bytes came in time: a lone Escape is the Escape key, Escape and the "[" or "O"
  // that may start a sequence are Alt+[ and Alt+O, anything longer that never ended is
  // dropped.
  std::vector<InputEvent> expire();

 private:
  // Length of the unit (a key, a character, a sequence) at the start of in, 0 when it is
  // unfinished, npos for a sequence too long to be one. Appends what it means (possibly
  // nothing) to out.
  size_t decodeOne(std::string_view in, std::vector<InputEvent>& out) const;

  std::string held_;
  bool skipping_ = false;  // inside an overlong sequence that is being dropped
};

// The key a single character typed on a US PC keyboard gives: printable ASCII with its
// scan code, the control characters with theirs (DEL and ^H as Backspace). Returns nothing
// for a byte no key produces.
std::optional<KeyEvent> KeyForAscii(unsigned char c);

}  // namespace mdx
