#include "ui/backend/terminal/key_decoder.h"

#include <array>
#include <charconv>

#include "ui/pc/cp437.h"
#include "ui/pc/keys.h"

namespace mdx {

namespace {

constexpr char kEsc = kCharEscape;  // the byte that starts the terminal's sequences
// An escape sequence longer than this that has not ended is garbage: it is dropped up to its
// end, so the held input stays small whatever arrives.
constexpr size_t kMaxSequence = 64;
constexpr size_t kOverflow = std::string_view::npos;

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

// The codes of Fn (1..12): F1 to F10 count on from F1's codes, F11 and F12 from F11's.
constexpr ExtendedCodes FunctionKey(int n) {
  const bool low = n <= 10;
  const int step = low ? n - 1 : n - 11;
  const auto code = [step](int first) { return static_cast<uint8_t>(first + step); };
  return {code(low ? kScanF1 : kScanF11), code(low ? kScanShiftF1 : kScanShiftF11),
          code(low ? kScanCtrlF1 : kScanCtrlF11), code(low ? kScanAltF1 : kScanAltF11)};
}

// In the order of Named.
constexpr std::array<ExtendedCodes, 23> kExtended = {{
    {kScanUp, kScanUp, kScanCtrlUp, kScanAltUp},
    {kScanDown, kScanDown, kScanCtrlDown, kScanAltDown},
    {kScanRight, kScanRight, kScanCtrlRight, kScanAltRight},
    {kScanLeft, kScanLeft, kScanCtrlLeft, kScanAltLeft},
    {kScanHome, kScanHome, kScanCtrlHome, kScanAltHome},
    {kScanEnd, kScanEnd, kScanCtrlEnd, kScanAltEnd},
    {kScanPageUp, kScanPageUp, kScanCtrlPageUp, kScanAltPageUp},
    {kScanPageDown, kScanPageDown, kScanCtrlPageDown, kScanAltPageDown},
    {kScanInsert, kScanInsert, kScanCtrlInsert, kScanAltInsert},
    {kScanDelete, kScanDelete, kScanCtrlDelete, kScanAltDelete},
    FunctionKey(1),
    FunctionKey(2),
    FunctionKey(3),
    FunctionKey(4),
    FunctionKey(5),
    FunctionKey(6),
    FunctionKey(7),
    FunctionKey(8),
    FunctionKey(9),
    FunctionKey(10),
    FunctionKey(11),
    FunctionKey(12),
    {kScanShiftTab, kScanShiftTab, kScanShiftTab, kScanShiftTab},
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
// digits, "-" and "=" of the top row, which give 120 to 131. Only printable characters
// other than the blank are taken so; after anything else the Escape stands alone.
std::optional<KeyEvent> AltKey(unsigned char c) {
  if (c <= ' ' || c > '~') return std::nullopt;
  const int scan = PrintableScan(c);
  const int first = PrintableScan('1'), last = PrintableScan('=');
  const bool topRow = scan >= first && scan <= last;
  return KeyEvent{0, static_cast<uint8_t>(topRow ? scan - first + kScanAlt1 : scan)};
}

}  // namespace

std::optional<KeyEvent> KeyForAscii(unsigned char c) {
  struct Control {
    unsigned char character;
    KeyEvent key;
  };
  // Control characters a terminal sends beyond those of KeyOfCharacter (where ^H is
  // Backspace and ^M is Enter, which cannot be told from Ctrl+H and Ctrl+M).
  static constexpr std::array<Control, 6> kControls = {{
      {0, {0, PrintableScan('@')}},     // Ctrl+@: the PC's extended code 3
      {28, {28, PrintableScan('\\')}},  // Ctrl+Backslash
      {29, {29, PrintableScan(']')}},   // Ctrl+]
      {30, {30, PrintableScan('^')}},   // Ctrl+^
      {31, {31, PrintableScan('_')}},   // Ctrl+_
      {127, kKeyBackspace},             // DEL: Backspace
  }};
  for (const Control& control : kControls) {
    if (control.character == c) return control.key;
  }
  return KeyOfCharacter(c);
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
    if (!valid) return length;  // not a character: dropped
    const int pc = UnicodeToCp437(code);
    // Only the PC's own upper half is typed this way; the glyphs of the control range
    // would otherwise arrive as control keys. A character without a byte of its own comes
    // as the key the editors refuse, so that it does not vanish unnoticed.
    if (pc >= 128) {
      out.push_back(KeyEvent{static_cast<uint8_t>(pc), 0});
    } else {
      out.push_back(kKeyUntypable);
    }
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
      out.push_back(kKeyEnter);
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
    out.push_back(kKeyEscape);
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
    events.push_back(kKeyEscape);
  } else if (held_.size() == 2 && held_.front() == kEsc) {
    // "ESC [" and "ESC O" that no sequence followed: Alt+[ and Alt+O.
    if (auto alt = AltKey(static_cast<unsigned char>(held_[1]))) events.push_back(*alt);
  }
  held_.clear();
  return events;
}

}  // namespace mdx
