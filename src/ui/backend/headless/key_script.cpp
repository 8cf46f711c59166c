/*
 * Turns script text into a list of events in a single left-to-right pass. Plain characters become
 * key events directly, while text between angle brackets goes through a key-name table, then the
 * Ctrl+letter form, then the mouse words. Mouse words hand their arguments to a pair parser and a
 * range check before an event is built. Anything that fails goes to one refusal helper that
 * throws, so the caller gets either the whole list or an exception, never part of a script. No
 * state is kept between calls.
 */
#include "ui/backend/headless/key_script.h"

#include <array>
#include <charconv>
#include <optional>

#include "base/text.h"
#include "ui/pc/cp437.h"
#include "ui/pc/keys.h"

namespace mdx {

namespace {

// Character 0 marks a key that only its scan code identifies, such as the arrows. "lt" is in the
// table because a bare "<" in a script opens a notation.
struct NamedKey {
  std::string_view name;  // lower case
  uint8_t character;
  uint8_t scan;
};

// clang-format off
constexpr std::array<NamedKey, 27> kNamedKeys = {{
    {"cr", kCharEnter, kScanEnter},   {"enter", kCharEnter, kScanEnter},
    {"esc", kCharEscape, kScanEscape}, {"bs", kCharBackspace, kScanBackspace},
    {"tab", kCharTab, kScanTab},      {"s-tab", 0, kScanShiftTab},
    {"up", 0, kScanUp},               {"down", 0, kScanDown},
    {"left", 0, kScanLeft},           {"right", 0, kScanRight},
    {"home", 0, kScanHome},           {"end", 0, kScanEnd},
    {"pageup", 0, kScanPageUp},       {"pagedown", 0, kScanPageDown},
    {"insert", 0, kScanInsert},       {"del", 0, kScanDelete},
    {"f1", 0, kScanF1},               {"f2", 0, kScanF2},
    {"f3", 0, kScanF3},               {"f4", 0, kScanF4},
    {"f5", 0, kScanF5},               {"f6", 0, kScanF6},
    {"f7", 0, kScanF7},               {"f8", 0, kScanF8},
    {"f9", 0, kScanF9},               {"f10", 0, kScanF10},
    {"lt", '<', PrintableScan('<')},
}};
// clang-format on

struct Position {
  int a = 0, b = 0;
};

std::optional<int> parseInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field must be one number: "12x" stops before the end and is refused, as are an empty
  // field and a value too large for int. A minus sign parses, so callers must check the range.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "R,C" with optional blanks around the numbers.
std::optional<Position> parsePair(std::string_view args) {
  const size_t comma = args.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto a = parseInt(args.substr(0, comma));
  // Only the first comma splits, so in "1,2,3" the second part is "2,3", which parseInt refuses.
  auto b = parseInt(args.substr(comma + 1));
  if (!a || !b) return std::nullopt;
  return Position{*a, *b};
}

// Being noreturn lets parseNamed end in a call to it without a return value, and callers may use a
// parsed position right after their check.
[[noreturn]] void refuse(std::string_view notation, std::string_view why) {
  throw KeyScriptError("key script: " + std::string(why) + ": <" + std::string(notation) + ">");
}

ScriptEvent keyEvent(uint8_t character, uint8_t scan) {
  ScriptEvent e;
  e.kind = ScriptEvent::Kind::Key;
  e.key = {character, scan};
  return e;
}

ScriptEvent cellEvent(ScriptEvent::Kind kind, MouseButton button, std::string_view notation,
                      std::string_view args) {
  auto pos = parsePair(args);
  if (!pos) refuse(notation, "expected a row and column");
  if (pos->a < 1 || pos->a > 25 || pos->b < 1 || pos->b > 80)
    refuse(notation, "position outside the screen");
  ScriptEvent e;
  e.kind = kind;
  e.button = button;
  e.row = pos->a;
  e.col = pos->b;
  return e;
}

// One notation between angle brackets.
ScriptEvent parseNamed(std::string_view notation) {
  const std::string lower = lowerCase(notation);
  for (const NamedKey& k : kNamedKeys)
    if (lower == k.name) return keyEvent(k.character, k.scan);
  // The size test comes first so that lower[2] exists. "<C-c>" gives kCharCtrlA + 2 with the scan
  // code of the C key.
  if (lower.size() == 3 && lower.compare(0, 2, "c-") == 0 && lower[2] >= 'a' && lower[2] <= 'z')
    return keyEvent(static_cast<uint8_t>(lower[2] - 'a' + kCharCtrlA),
                    PrintableScan(static_cast<unsigned char>(lower[2])));

  // The offset found in the lowered copy is also used on the original notation, so both must have
  // the same length. "Click 20,5" splits at 5 into "click" and "20,5".
  const size_t space = lower.find(' ');
  const std::string word = lower.substr(0, space);
  const std::string_view args =
      space == std::string::npos ? std::string_view() : notation.substr(space + 1);
  using Kind = ScriptEvent::Kind;
  if (word == "click") return cellEvent(Kind::Click, MouseButton::Left, notation, args);
  if (word == "rclick") return cellEvent(Kind::Click, MouseButton::Right, notation, args);
  if (word == "ldown") return cellEvent(Kind::Press, MouseButton::Left, notation, args);
  if (word == "rdown") return cellEvent(Kind::Press, MouseButton::Right, notation, args);
  if (word == "move") return cellEvent(Kind::Move, MouseButton::Left, notation, args);
  // Here the pair is x then y, counted from 0, whereas the cell forms take row then column,
  // counted from 1.
  if (word == "clickpx") {
    auto pos = parsePair(args);
    if (!pos) refuse(notation, "expected driver coordinates");
    if (pos->a < 0 || pos->a > 639 || pos->b < 0 || pos->b > 349)
      refuse(notation, "coordinates outside the screen");
    ScriptEvent e;
    e.kind = Kind::Click;
    e.pixels = true;
    e.x = pos->a;
    e.y = pos->b;
    return e;
  }
  // The whole notation is compared, so a release with a position, as in "<LUp 3,4>", is refused as
  // unknown.
  if ((lower == "lup" || lower == "rup")) {
    ScriptEvent e;
    e.kind = Kind::Release;
    e.button = lower == "lup" ? MouseButton::Left : MouseButton::Right;
    return e;
  }
  refuse(notation, "unknown key name");
}

// The length of the UTF-8 sequence a lead byte starts (1 for a stray byte).
size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

KeyEvent KeyForCharacter(unsigned char ch) {
  if (auto key = KeyOfCharacter(ch)) return *key;
  return {ch, 0};
}

std::vector<ScriptEvent> ParseKeyScript(std::string_view text) {
  std::vector<ScriptEvent> events;
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') {
      ++i;
    } else if (c == '<') {
      const size_t close = text.find('>', i + 1);
      if (close == std::string_view::npos) refuse(text.substr(i + 1, 20), "missing \">\"");
      events.push_back(parseNamed(text.substr(i + 1, close - i - 1)));
      i = close + 1;
    } else if (c < 0x80) {
      const KeyEvent k = KeyForCharacter(c);
      events.push_back(keyEvent(k.character, k.scan));
      ++i;
    } else {
      // A character beyond ASCII, typed as its code-page-437 byte (no key of its own); one
      // that code page 437 lacks is the key the editors refuse, as a terminal types it.
      const size_t n = std::min(sequenceLength(c), text.size() - i);
      const std::string bytes = Utf8ToCp437(text.substr(i, n));
      // A question mark in the script is ASCII and took the branch above, so "?" here means the
      // conversion found no byte.
      if (bytes == "?") {
        events.push_back(keyEvent(kKeyUntypable.character, kKeyUntypable.scan));
        i += n;
        continue;
      }
      for (char b : bytes) {
        // The cast keeps bytes from 128 up positive where char is signed.
        const KeyEvent k = KeyForCharacter(static_cast<unsigned char>(b));
        events.push_back(keyEvent(k.character, k.scan));
      }
      i += n;
    }
  }
  return events;
}

}  // namespace mdx
