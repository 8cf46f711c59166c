#pragma once
// The PC's key codes, named once: the character and scan code a key press leaves in the
// keyboard buffer, the extended codes (character 0) of the keys that type no character,
// and the one table of the scan codes a US keyboard gives the printable characters.

#include <array>
#include <cstdint>
#include <optional>

#include "ui/pc/keyboard.h"

namespace mdx {

// The characters of the keys that type a control character, and of Ctrl with a letter:
// Ctrl+A gives 1, ..., Ctrl+Z gives 26 (so Backspace, Tab and Enter share theirs with
// Ctrl+H, Ctrl+I and Ctrl+M).
inline constexpr int kCharBackspace = 8, kCharTab = 9, kCharEnter = 13, kCharEscape = 27;
inline constexpr int kCharCtrlA = 1, kCharCtrlZ = 26;

// The scan codes of those keys.
inline constexpr int kScanEscape = 1, kScanBackspace = 14, kScanTab = 15, kScanEnter = 28;

// Extended codes, the second byte of a two-character key string.
inline constexpr int kScanShiftTab = 15;
inline constexpr int kScanF1 = 59, kScanF2 = 60, kScanF3 = 61, kScanF4 = 62, kScanF5 = 63,
                     kScanF6 = 64, kScanF7 = 65, kScanF8 = 66, kScanF9 = 67, kScanF10 = 68;
inline constexpr int kScanHome = 71, kScanUp = 72, kScanPageUp = 73, kScanLeft = 75,
                     kScanRight = 77, kScanEnd = 79, kScanDown = 80, kScanPageDown = 81,
                     kScanInsert = 82, kScanDelete = 83;
// F1..F10 with Shift, Ctrl or Alt held: these codes for F1, one more for each key after it.
inline constexpr int kScanShiftF1 = 84, kScanCtrlF1 = 94, kScanAltF1 = 104;
// F11, plain and with Shift, Ctrl or Alt; F12 has each code plus 1.
inline constexpr int kScanF11 = 133, kScanShiftF11 = 135, kScanCtrlF11 = 137, kScanAltF11 = 139;
// The cursor keys with Ctrl and with Alt held (with Shift they give their plain codes).
inline constexpr int kScanCtrlLeft = 115, kScanCtrlRight = 116, kScanCtrlEnd = 117,
                     kScanCtrlPageDown = 118, kScanCtrlHome = 119, kScanCtrlPageUp = 132,
                     kScanCtrlUp = 141, kScanCtrlDown = 145, kScanCtrlInsert = 146,
                     kScanCtrlDelete = 147;
inline constexpr int kScanAltHome = 151, kScanAltUp = 152, kScanAltPageUp = 153, kScanAltLeft = 155,
                     kScanAltRight = 157, kScanAltEnd = 159, kScanAltDown = 160,
                     kScanAltPageDown = 161, kScanAltInsert = 162, kScanAltDelete = 163;
// Alt with a key that types a character gives character 0 and the key's scan code, except
// on the top row: Alt with 1..9, 0, "-" and "=" gives 120..131.
inline constexpr int kScanAlt1 = 120;

// A character typed that code page 437 has no byte for (the euro sign, an emoji): an
// extended code no PC key gives, so that the editors can refuse it with a beep where it
// would otherwise vanish, and every other reader passes it over as any unknown key.
inline constexpr int kScanUntypable = 255;
inline constexpr KeyEvent kKeyUntypable{0, kScanUntypable};

inline constexpr KeyEvent kKeyBackspace{kCharBackspace, kScanBackspace};
inline constexpr KeyEvent kKeyTab{kCharTab, kScanTab};
inline constexpr KeyEvent kKeyEnter{kCharEnter, kScanEnter};
inline constexpr KeyEvent kKeyEscape{kCharEscape, kScanEscape};

// Scan codes of a US PC keyboard for the printable characters 32..126 (shifted and
// unshifted characters of a key share its code).
// clang-format off
inline constexpr std::array<uint8_t, 95> kPrintableScans = {
    57, 2,  40, 4,  5,  6,  8,  40, 10, 11, 9,  13, 51, 12, 52, 53,  //  !"#$%&'()*+,-./
    11, 2,  3,  4,  5,  6,  7,  8,  9,  10, 39, 39, 51, 13, 52, 53,  // 0123456789:;<=>?
    3,  30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24,  // @ABCDEFGHIJKLMNO
    25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, 26, 43, 27, 7,  12,  // PQRSTUVWXYZ[\]^_
    41, 30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24,  // `abcdefghijklmno
    25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, 26, 43, 27, 41,      // pqrstuvwxyz{|}~
};
// clang-format on

// The scan code of the key that types a printable character (32..126); 0 for other bytes.
constexpr uint8_t PrintableScan(unsigned char c) {
  return c >= 32 && c <= 126 ? kPrintableScans[static_cast<size_t>(c - 32)] : 0;
}

// The key that types a character on a US PC keyboard, as far as the key script and the
// terminal both take it: printable ASCII with its scan code, Backspace, Tab, Enter, Escape,
// and Ctrl with a letter (the letter's scan code). Nothing for any other byte.
constexpr std::optional<KeyEvent> KeyOfCharacter(unsigned char c) {
  switch (c) {
    case kCharBackspace:
      return kKeyBackspace;
    case kCharTab:
      return kKeyTab;
    case kCharEnter:
      return kKeyEnter;
    case kCharEscape:
      return kKeyEscape;
    default:
      break;
  }
  if (c >= kCharCtrlA && c <= kCharCtrlZ)
    return KeyEvent{c, PrintableScan(static_cast<unsigned char>(c - kCharCtrlA + 'a'))};
  if (c >= 32 && c <= 126) return KeyEvent{c, PrintableScan(c)};
  return std::nullopt;
}

}  // namespace mdx
