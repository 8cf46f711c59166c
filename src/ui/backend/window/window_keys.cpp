#include "ui/backend/window/window_keys.h"

#include <array>
#include <utility>

#include "ui/backend/headless/key_script.h"
#include "ui/pc/cp437.h"
#include "ui/pc/keys.h"

namespace mdx {

namespace {

// A key beyond the text keys, with the extended code a PC gives it plain and with Shift,
// Ctrl or Alt held.
struct ExtendedKey {
  SDL_Keycode key;
  uint8_t plain, shift, ctrl, alt;
};

constexpr std::array<ExtendedKey, 22> kExtended = {{
    {SDLK_UP, 72, 72, 141, 152},     {SDLK_DOWN, 80, 80, 145, 160},
    {SDLK_RIGHT, 77, 77, 116, 157},  {SDLK_LEFT, 75, 75, 115, 155},
    {SDLK_HOME, 71, 71, 119, 151},   {SDLK_END, 79, 79, 117, 159},
    {SDLK_PAGEUP, 73, 73, 132, 153}, {SDLK_PAGEDOWN, 81, 81, 118, 161},
    {SDLK_INSERT, 82, 82, 146, 162}, {SDLK_DELETE, 83, 83, 147, 163},
    {SDLK_F1, 59, 84, 94, 104},      {SDLK_F2, 60, 85, 95, 105},
    {SDLK_F3, 61, 86, 96, 106},      {SDLK_F4, 62, 87, 97, 107},
    {SDLK_F5, 63, 88, 98, 108},      {SDLK_F6, 64, 89, 99, 109},
    {SDLK_F7, 65, 90, 100, 110},     {SDLK_F8, 66, 91, 101, 111},
    {SDLK_F9, 67, 92, 102, 112},     {SDLK_F10, 68, 93, 103, 113},
    {SDLK_F11, 133, 135, 137, 139},  {SDLK_F12, 134, 136, 138, 140},
}};

// Keys that are one control character.
struct ControlKey {
  SDL_Keycode key;
  KeyEvent pc;
};

constexpr std::array<ControlKey, 5> kControls = {{
    {SDLK_RETURN, {13, 28}},
    {SDLK_KP_ENTER, {13, 28}},
    {SDLK_ESCAPE, {27, 1}},
    {SDLK_BACKSPACE, {8, 14}},
    {SDLK_TAB, {9, 15}},
}};

// The keypad without NumLock: the keys printed under the digits.
constexpr std::array<std::pair<SDL_Keycode, SDL_Keycode>, 10> kKeypad = {{
    {SDLK_KP_7, SDLK_HOME},
    {SDLK_KP_8, SDLK_UP},
    {SDLK_KP_9, SDLK_PAGEUP},
    {SDLK_KP_4, SDLK_LEFT},
    {SDLK_KP_6, SDLK_RIGHT},
    {SDLK_KP_1, SDLK_END},
    {SDLK_KP_2, SDLK_DOWN},
    {SDLK_KP_3, SDLK_PAGEDOWN},
    {SDLK_KP_0, SDLK_INSERT},
    {SDLK_KP_PERIOD, SDLK_DELETE},
}};

// Alt with the top row: 1 to 9 and 0, then "-" and "=", are scan codes 120 to 131.
std::optional<uint8_t> AltTopRowScan(SDL_Keycode key) {
  if (key >= SDLK_1 && key <= SDLK_9) return static_cast<uint8_t>(120 + (key - SDLK_1));
  if (key == SDLK_0) return 129;
  if (key == SDLK_MINUS) return 130;
  if (key == SDLK_EQUALS) return 131;
  return std::nullopt;
}

}  // namespace

bool IsAltKey(SDL_Keycode key, uint16_t modifiers) {
  if ((modifiers & KMOD_LALT) == 0 || (modifiers & (KMOD_RALT | KMOD_CTRL | KMOD_MODE)) != 0)
    return false;
  return (key >= SDLK_a && key <= SDLK_z) || AltTopRowScan(key).has_value();
}

std::optional<KeyEvent> PcKeyForPress(SDL_Keycode key, uint16_t modifiers) {
  const bool shift = (modifiers & KMOD_SHIFT) != 0, ctrl = (modifiers & KMOD_CTRL) != 0,
             alt = (modifiers & KMOD_ALT) != 0;
  if ((modifiers & KMOD_NUM) == 0) {
    for (const auto& [pad, same] : kKeypad) {
      if (pad == key) key = same;
    }
  }
  if (IsAltKey(key, modifiers)) {
    if (const auto scan = AltTopRowScan(key)) return KeyEvent{0, *scan};
    const auto letter = static_cast<unsigned char>('a' + (key - SDLK_a));
    return KeyEvent{0, KeyForCharacter(letter).scan};
  }
  for (const ExtendedKey& e : kExtended) {
    if (e.key != key) continue;
    return KeyEvent{0, ctrl ? e.ctrl : alt ? e.alt : shift ? e.shift : e.plain};
  }
  if (key == SDLK_TAB && shift) return KeyEvent{0, 15};
  for (const ControlKey& c : kControls) {
    if (c.key == key) return c.pc;
  }
  // Ctrl with a letter is its control character (Ctrl+C 3, Ctrl+S 19, ...) with the
  // letter's scan code, as the terminal gives it.
  if (ctrl && !alt && key >= SDLK_a && key <= SDLK_z) {
    const auto letter = static_cast<unsigned char>('a' + (key - SDLK_a));
    return KeyEvent{static_cast<uint8_t>(letter - 'a' + 1), KeyForCharacter(letter).scan};
  }
  return std::nullopt;
}

std::vector<KeyEvent> PcKeysForText(std::string_view utf8) {
  std::vector<KeyEvent> keys;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t length = lead < 0x80             ? 1
                          : (lead & 0xE0) == 0xC0 ? 2
                          : (lead & 0xF0) == 0xE0 ? 3
                                                  : 4;
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = i + length <= utf8.size() && (length == 1 || (lead & 0xC0) == 0xC0);
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    i += valid ? length : 1;
    if (!valid) continue;
    const int byte = cp < 0x80 ? static_cast<int>(cp) : UnicodeToCp437(cp);
    // Text input never types a control key; a character without a byte of its own is the
    // key the editors refuse.
    keys.push_back(byte >= 32 ? KeyForCharacter(static_cast<unsigned char>(byte)) : kKeyUntypable);
  }
  return keys;
}

}  // namespace mdx
