#include "ui/backend/terminal/key_decoder.h"

#include <array>
#include <charconv>

#include "ui/pc/cp437.h"

namespace mdx {

namespace {

constexpr char kEsc = 27;
// An escape sequence longer than this that has not ended is garbage: it is dropped up to its
// end, so the held input stays small whatever arrives.
constexpr size_t kMaxSequence = 64;
constexpr size_t kOverflow = std::string_view::npos;

constexpr KeyEvent kEscapeKey{27, 1};
constexpr KeyEvent kEnterKey{13, 28};

// Scan codes of a US PC keyboard for the printable characters 32..126 (shifted and
// unshifted characters of a key share its code).
constexpr std::array<uint8_t, 95> kPrintableScan = {
    57, 2,  40, 4,  5,  6,  8,  40, 10, 11, 9,  13, 51, 12, 52, 53,  //  !"#$%&'()*+,-./
    11, 2,  3,  4,  5,  6,  7,  8,  9,  10, 39, 39, 51, 13, 52, 53,  // 0123456789:;<=>?
    3,  30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24,  // @ABCDEFGHIJKLMNO
    25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, 26, 43, 27, 7,  12,  // PQRSTUVWXYZ[\]^_
    41, 30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24,  // `abcdefghijklmno
    25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, 26, 43, 27, 41,      // pqrstuvwxyz{|}~
};

// The keys that arrive as escape sequences, with the extended code a PC gives each plain
// and with Shift, Ctrl or Alt held.
enum class Named {
  Up,
  Down,
  Right,
  Left,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  ShiftTab
};

struct ExtendedCodes {
  uint8_t plain, shift, ctrl, alt;
};

constexpr std::array<ExtendedCodes, 23> kExtended = {{
    {72, 72, 141, 152},    // Up
    {80, 80, 145, 160},    // Down
    {77, 77, 116, 157},    // Right
    {75, 75, 115, 155},    // Left
    {71, 71, 119, 151},    // Home
    {79, 79, 117, 159},    // End
    {73, 73, 132, 153},    // PageUp
    {81, 81, 118, 161},    // PageDown
    {82, 82, 146, 162},    // Insert
    {83, 83, 147, 163},    // Delete
    {59, 84, 94, 104},     // F1
    {60, 85, 95, 105},     // F2
    {61, 86, 96, 106},     // F3
    {62, 87, 97, 107},     // F4
    {63, 88, 98, 108},     // F5
    {64, 89, 99, 109},     // F6
    {65, 90, 100, 110},    // F7
    {66, 91, 101, 111},    // F8
    {67, 92, 102, 112},    // F9
    {68, 93, 103, 113},    // F10
    {133, 135, 137, 139},  // F11
    {134, 136, 138, 140},  // F12
    {15, 15, 15, 15},      // Shift+Tab
}};

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl).
KeyEvent Extended(Named key, int modifier = 1) {
  const ExtendedCodes& codes = kExtended[static_cast<size_t>(key)];
  const int bits = modifier > 1 ? modifier - 1 : 0;
  uint8_t code = codes.plain;
  if (bits & 4) {
    code = codes.ctrl;
  } else if (bits & 2) {
    code = codes.alt;
  } else if (bits & 1) {
    code = codes.shift;
  }
  return KeyEvent{0, code};
}

// CSI sequences ending in a letter: ESC [ A and the like, also with modifiers (ESC [ 1;5A).
struct LetterKey {
  char final;
  Named key;
};
constexpr std::array<LetterKey, 11> kCsiLetters = {{
    {'A', Named::Up},
    {'B', Named::Down},
    {'C', Named::Right},
    {'D', Named::Left},
    {'H', Named::Home},
    {'F', Named::End},
    {'P', Named::F1},
    {'Q', Named::F2},
    {'R', Named::F3},
    {'S', Named::F4},
    {'Z', Named::ShiftTab},
}};

// CSI sequences ending in "~": ESC [ 3 ~ and the like.
struct TildeKey {
  int number;
  Named key;
};
constexpr std::array<TildeKey, 20> kCsiTilde = {{
    {1, Named::Home},   {2, Named::Insert},   {3, Named::Delete}, {4, Named::End},
    {5, Named::PageUp}, {6, Named::PageDown}, {7, Named::Home},   {8, Named::End},
    {11, Named::F1},    {12, Named::F2},      {13, Named::F3},    {14, Named::F4},
    {15, Named::F5},    {17, Named::F6},      {18, Named::F7},    {19, Named::F8},
    {20, Named::F9},    {21, Named::F10},     {23, Named::F11},   {24, Named::F12},
}};

// The numbers of a CSI parameter text "1;5" (empty fields count as 0, sub-parameters
// after ":" are ignored).
std::vector<int> Parameters(std::string_view text) {
  std::vector<int> numbers;
  while (true) {
    const size_t end = text.find(';');
    std::string_view field = text.substr(0, end);
    field = field.substr(0, field.find(':'));
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    numbers.push_back(value);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return numbers;
}

// A mouse report from its xterm button byte (without the X10 offset of 32). Wheel and
// middle-button reports give nothing.
std::optional<MouseReport> MouseFromBits(int buttonBits, bool release, int col, int row) {
  if (col < 1 || row < 1 || (buttonBits & 64) || (buttonBits & 128)) return std::nullopt;
  MouseReport report;
  report.row = row;
  report.col = col;
  const int button = buttonBits & 3;
  if (buttonBits & 32) {
    report.action = MouseReport::Action::Move;
    return report;
  }
  if (button == 1) return std::nullopt;
  report.action =
      release || button == 3 ? MouseReport::Action::Release : MouseReport::Action::Press;
  if (button != 3) report.button = button == 0 ? MouseButton::Left : MouseButton::Right;
  return report;
}

// What a whole CSI sequence means: its parameter text and final byte.
std::optional<InputEvent> InterpretCsi(std::string_view params, char final) {
  if (!params.empty() && params.front() == '<') {
    if (final != 'M' && final != 'm') return std::nullopt;
    const std::vector<int> p = Parameters(params.substr(1));
    if (p.size() != 3) return std::nullopt;
    if (auto report = MouseFromBits(p[0], final == 'm', p[1], p[2])) return *report;
    return std::nullopt;
  }
  if (!params.empty() && (params.front() < '0' || params.front() > ';')) {
    return std::nullopt;  // private sequences (focus, replies) carry no key
  }
  const std::vector<int> p = Parameters(params);
  const int modifier = p.size() >= 2 ? p[1] : 1;
  if (final == '~') {
    for (const TildeKey& k : kCsiTilde) {
      if (k.number == p[0]) return Extended(k.key, modifier);
    }
    return std::nullopt;
  }
  for (const LetterKey& k : kCsiLetters) {
    if (k.final == final) return Extended(k.key, modifier);
  }
  return std::nullopt;
}

// Length of the UTF-8 sequence a lead byte starts, 0 for a byte that starts none.
size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Terminals send Alt and a key as Escape followed by the key's character. On the PC, Alt
// and a key gives character 0 and an extended code: the key's scan code, except for the
// digits, "-" and "=" of the top row (scan codes 2 to 13), which give 120 to 131. Only
// printable characters other than the blank are taken so; after anything else the Escape
// stands alone.
std::optional<KeyEvent> AltKey(unsigned char c) {
  if (c <= ' ' || c > '~') return std::nullopt;
  const uint8_t scan = kPrintableScan[static_cast<size_t>(c - 32)];
  constexpr uint8_t kAltTopRow = 118;  // Alt+1 gives 120 where 1's scan code is 2
  return KeyEvent{0, static_cast<uint8_t>(scan >= 2 && scan <= 13 ? scan + kAltTopRow : scan)};
}

}  // namespace

std::optional<KeyEvent> KeyForAscii(unsigned char c) {
  struct Control {
    unsigned char character;
    KeyEvent key;
  };
  // Control characters whose PC key is not Ctrl plus the letter's scan code.
  static constexpr std::array<Control, 10> kControls = {{
      {0, {0, 3}},     // Ctrl+@: the PC's extended code 3
      {8, {8, 14}},    // ^H: Backspace
      {9, {9, 15}},    // Tab
      {13, {13, 28}},  // Enter (Ctrl+M cannot be told from it)
      {27, {27, 1}},   // Escape
      {28, {28, 43}},  // Ctrl+Backslash
      {29, {29, 27}},  // Ctrl+]
      {30, {30, 7}},   // Ctrl+^
      {31, {31, 12}},  // Ctrl+_
      {127, {8, 14}},  // DEL: Backspace
  }};
  for (const Control& control : kControls) {
    if (control.character == c) return control.key;
  }
  if (c >= 1 && c <= 26) {
    return KeyEvent{c, kPrintableScan[static_cast<size_t>('a' + c - 1 - 32)]};
  }
  if (c >= 32 && c <= 126) return KeyEvent{c, kPrintableScan[static_cast<size_t>(c - 32)]};
  return std::nullopt;
}

size_t KeyDecoder::decodeOne(std::string_view in, std::vector<InputEvent>& out) const {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(in[i]); };
  const unsigned char first = byte(0);

  if (first >= 0x80) {
    const size_t length = Utf8Length(first);
    if (length == 0) return 1;  // not UTF-8: dropped
    for (size_t i = 1; i < length; ++i) {
      if (i >= in.size()) return 0;
      if (!IsContinuation(byte(i))) return i;  // broken character: dropped
    }
    char32_t code = first & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3F);
    // Overlong forms, surrogates and code points beyond Unicode are not characters.
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid =
        code >= kSmallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    const int pc = valid ? UnicodeToCp437(code) : -1;
    // Only the PC's own upper half is typed this way; the glyphs of the control range
    // would otherwise arrive as control keys.
    if (pc >= 128) out.push_back(KeyEvent{static_cast<uint8_t>(pc), 0});
    return length;
  }

  if (first != kEsc) {
    if (auto key = KeyForAscii(first)) out.push_back(*key);
    return 1;
  }

  // An Escape: alone, or the start of a CSI (ESC [) or SS3 (ESC O) sequence.
  if (in.size() < 2) return 0;
  const char introducer = in[1];
  if (introducer == 'O') {
    // SS3: ESC O, optional modifier digits, a final letter.
    size_t i = 2;
    while (i < in.size() && in[i] >= '0' && in[i] <= '9') {
      if (++i >= kMaxSequence) return kOverflow;
    }
    if (i >= in.size()) return 0;
    const char final = in[i];
    if (final == 'M') {
      out.push_back(kEnterKey);
    } else if (final >= 0x40 && final <= 0x7E) {
      const int modifier = i > 2 ? Parameters(in.substr(2, i - 2))[0] : 1;
      for (const LetterKey& k : kCsiLetters) {
        if (k.final == final && k.key != Named::ShiftTab) {
          out.push_back(Extended(k.key, modifier));
        }
      }
    } else {
      return i;  // malformed: the sequence so far is dropped, the byte decoded next
    }
    return i + 1;
  }
  if (introducer != '[') {
    if (auto alt = AltKey(static_cast<unsigned char>(introducer))) {
      out.push_back(*alt);
      return 2;
    }
    out.push_back(kEscapeKey);
    return 1;
  }

  // CSI. Two forms do not follow the general grammar: the X10 mouse report ESC [ M and
  // three raw bytes, and the Linux console's function keys ESC [ [ A .. E.
  if (in.size() < 3) return 0;
  if (in[2] == 'M') {
    if (in.size() < 6) return 0;
    if (auto report = MouseFromBits(byte(3) - 32, false, byte(4) - 32, byte(5) - 32)) {
      out.push_back(*report);
    }
    return 6;
  }
  if (in[2] == '[') {
    if (in.size() < 4) return 0;
    if (in[3] >= 'A' && in[3] <= 'E') {
      out.push_back(Extended(static_cast<Named>(static_cast<int>(Named::F1) + (in[3] - 'A'))));
    }
    return 4;
  }
  // Parameter bytes (0x30-0x3F) and intermediate bytes (0x20-0x2F), then a final byte.
  size_t i = 2;
  bool intermediates = false;
  while (i < in.size() && byte(i) >= 0x20 && byte(i) <= 0x3F) {
    intermediates = intermediates || byte(i) < 0x30;
    if (++i >= kMaxSequence) return kOverflow;
  }
  if (i >= in.size()) return 0;
  if (byte(i) < 0x40 || byte(i) > 0x7E) return i;  // malformed: dropped up to the byte
  if (!intermediates) {
    if (auto event = InterpretCsi(in.substr(2, i - 2), in[i])) out.push_back(*event);
  }
  return i + 1;
}

std::vector<InputEvent> KeyDecoder::feed(std::string_view bytes) {
  held_.append(bytes);
  std::vector<InputEvent> events;
  size_t pos = 0;
  while (pos < held_.size()) {
    if (skipping_) {
      // The rest of an overlong sequence: its parameter bytes and its final byte go.
      const auto b = static_cast<unsigned char>(held_[pos]);
      if (b >= 0x20 && b <= 0x3F) {
        ++pos;
        continue;
      }
      skipping_ = false;
      if (b >= 0x40 && b <= 0x7E) ++pos;
      continue;
    }
    const size_t used = decodeOne(std::string_view(held_).substr(pos), events);
    if (used == 0) break;
    if (used == kOverflow) {
      skipping_ = true;
      pos += kMaxSequence;
      continue;
    }
    pos += used;
  }
  held_.erase(0, pos);
  return events;
}

std::vector<InputEvent> KeyDecoder::expire() {
  skipping_ = false;
  std::vector<InputEvent> events;
  if (held_.size() == 1 && held_.front() == kEsc) {
    events.push_back(kEscapeKey);
  } else if (held_.size() == 2 && held_.front() == kEsc) {
    // "ESC [" and "ESC O" that no sequence followed: Alt+[ and Alt+O.
    if (auto alt = AltKey(static_cast<unsigned char>(held_[1]))) events.push_back(*alt);
  }
  held_.clear();
  return events;
}

}  // namespace mdx
