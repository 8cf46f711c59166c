#pragma once
// SDL's keys as the PC's character and scan codes: the keys that type no text (Enter,
// Escape, Backspace, Tab, the arrows and the keys around them, the keypad without NumLock,
// F1 to F12, Ctrl or Alt with a letter, Alt with a digit) from the key press, everything
// else from the text it types.

#include <SDL2/SDL_keycode.h>

#include <optional>
#include <string_view>
#include <vector>

#include "ui/pc/keyboard.h"

namespace mdx {

// The PC key of a key press, or nothing when the press only types text (which comes as
// text input) or has no PC key.
std::optional<KeyEvent> PcKeyForPress(SDL_Keycode key, uint16_t modifiers);

// Whether the press is (left) Alt with a letter, a digit, "-" or "=": a PC key of its own,
// whose text is not typed. The right Alt is left alone, as AltGr types characters.
bool IsAltKey(SDL_Keycode key, uint16_t modifiers);

// The PC keys of typed text (UTF-8): each character as its code-page-437 byte with the
// scan code a US keyboard gives it; characters code page 437 lacks are dropped.
std::vector<KeyEvent> PcKeysForText(std::string_view utf8);

}  // namespace mdx
