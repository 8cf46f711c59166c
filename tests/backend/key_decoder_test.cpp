// The terminal's bytes become the PC's keys and mouse reports.

#include "ui/backend/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mdx {
namespace {

using Action = MouseReport::Action;

KeyEvent Key(int character, int scan) {
  return KeyEvent{static_cast<uint8_t>(character), static_cast<uint8_t>(scan)};
}
MouseReport Report(Action action, std::optional<MouseButton> button, int row, int col) {
  return MouseReport{action, button, row, col};
}

std::string Describe(const std::vector<InputEvent>& events) {
  std::string text;
  for (const InputEvent& event : events) {
    if (const KeyEvent* key = std::get_if<KeyEvent>(&event)) {
      text += "key(" + std::to_string(key->character) + "," + std::to_string(key->scan) + ") ";
    } else {
      const MouseReport& m = std::get<MouseReport>(event);
      text += "mouse(" + std::to_string(static_cast<int>(m.action)) + "," +
              (m.button ? std::to_string(static_cast<int>(*m.button)) : "-") + "," +
              std::to_string(m.row) + "," + std::to_string(m.col) + ") ";
    }
  }
  return text;
}

struct Case {
  std::string bytes;
  std::vector<InputEvent> events;
};

// Everything a user types that the program tells apart, as terminals send it.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"a", {Key('a', 30)}},
      {"A", {Key('A', 30)}},
      {"1!", {Key('1', 2), Key('!', 2)}},
      {" ", {Key(' ', 57)}},
      {"/?", {Key('/', 53), Key('?', 53)}},
      {"\r", {Key(13, 28)}},
      {"\x7f", {Key(8, 14)}},
      {"\x08", {Key(8, 14)}},
      {"\t", {Key(9, 15)}},
      {"\x03\x13\x11\x1a", {Key(3, 46), Key(19, 31), Key(17, 16), Key(26, 44)}},
      {"\x01\x0d", {Key(1, 30), Key(13, 28)}},
      {"\x1b[Z", {Key(0, 15)}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {Key(0, 72), Key(0, 80), Key(0, 77), Key(0, 75)}},
      {"\x1bOA\x1bOD", {Key(0, 72), Key(0, 75)}},
      {"\x1b[H\x1b[F\x1bOH\x1bOF", {Key(0, 71), Key(0, 79), Key(0, 71), Key(0, 79)}},
      {"\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {Key(0, 71), Key(0, 79), Key(0, 71), Key(0, 79)}},
      {"\x1b[5~\x1b[6~\x1b[2~\x1b[3~", {Key(0, 73), Key(0, 81), Key(0, 82), Key(0, 83)}},
      {"\x1bOP\x1bOS\x1b[11~\x1b[[A\x1b[[E",
       {Key(0, 59), Key(0, 62), Key(0, 59), Key(0, 59), Key(0, 63)}},
      {"\x1b[15~\x1b[17~\x1b[21~\x1b[24~", {Key(0, 63), Key(0, 64), Key(0, 68), Key(0, 134)}},
      {"\x1b[1;5D\x1b[1;5C\x1b[1;2A", {Key(0, 115), Key(0, 116), Key(0, 72)}},
      {"\x1b[1;2P\x1b[21;5~\x1bO3P", {Key(0, 84), Key(0, 103), Key(0, 104)}},
      {"\x1bOM", {Key(13, 28)}},
      // UTF-8 back to code page 437; characters it lacks, and the glyphs of the control
      // range, come as the key the editors refuse.
      {"\xc3\xa9\xc2\xab\xc2\xbb", {Key(130, 0), Key(174, 0), Key(175, 0)}},
      {"\xe2\x95\x94\xc2\xa0", {Key(201, 0), Key(255, 0)}},
      {"\xe2\x82\xac\xe2\x98\xba\xf0\x9f\x98\x80", {Key(0, 255), Key(0, 255), Key(0, 255)}},
      // Broken UTF-8 is dropped without taking the next key with it.
      {"\xc3"
       "a\xff\x80"
       "b\xc0\xaf",
       {Key('a', 30), Key('b', 48)}},
      {"\xed\xa0\x80"
       "c",
       {Key('c', 46)}},
      // Sequences that carry no key: focus reports, paste brackets, unknown ones.
      {"\x1b[I\x1b[O\x1b[200~x\x1b[201~", {Key('x', 45)}},
      {"\x1b[99~\x1b[?1;2c\x1b[1 q", {}},
      // A malformed sequence ends where a byte cannot belong to it; that byte is a key.
      {"\x1b[1\x01", {Key(1, 30)}},
      // Escape and a printable character is Alt and that key: character 0 and the key's
      // scan code, 120 to 131 for the top row's digits, "-" and "=", shifted or not.
      {"\033q\033F\033,\033~", {Key(0, 16), Key(0, 33), Key(0, 51), Key(0, 41)}},
      {"\0331\0330\033-\033=\033!",
       {Key(0, 120), Key(0, 129), Key(0, 130), Key(0, 131), Key(0, 120)}},
      // Before anything else (a blank, a control key, another Escape) the Escape stands alone.
      {"\x1b \x1b\r", {Key(27, 1), Key(' ', 57), Key(27, 1), Key(13, 28)}},
      {"\x1b\x1b[A", {Key(27, 1), Key(0, 72)}},
      {"\x1b\xc3\xa9", {Key(27, 1), Key(130, 0)}},
      // Mouse, SGR form: press, release, drag, plain move; wheel and middle button ignored.
      {"\x1b[<0;5;3M\x1b[<0;5;3m",
       {Report(Action::Press, MouseButton::Left, 3, 5),
        Report(Action::Release, MouseButton::Left, 3, 5)}},
      {"\x1b[<2;80;25M\x1b[<2;80;25m",
       {Report(Action::Press, MouseButton::Right, 25, 80),
        Report(Action::Release, MouseButton::Right, 25, 80)}},
      {"\x1b[<32;7;8M\x1b[<35;9;10M",
       {Report(Action::Move, std::nullopt, 8, 7), Report(Action::Move, std::nullopt, 10, 9)}},
      {"\x1b[<4;1;2M", {Report(Action::Press, MouseButton::Left, 2, 1)}},
      {"\x1b[<64;1;1M\x1b[<65;1;1M\x1b[<1;1;1M\x1b[<1;1;1m", {}},
      {"\x1b[<0;0;3M\x1b[<0;5M", {}},
      // Mouse, X10 form: button byte and coordinates offset by 32; 3 releases every button.
      {"\x1b[M\x20\x25\x23", {Report(Action::Press, MouseButton::Left, 3, 5)}},
      {"\x1b[M\x22\xe8\x39", {Report(Action::Press, MouseButton::Right, 25, 200)}},
      {"\x1b[M\x23\x25\x23", {Report(Action::Release, std::nullopt, 3, 5)}},
      {"\x1b[M\x40\x25\x23", {Report(Action::Move, std::nullopt, 3, 5)}},
      {"ab\x1b[Cc", {Key('a', 30), Key('b', 48), Key(0, 77), Key('c', 46)}},
  };
  return cases;
}

TEST(KeyDecoder, DecodesWhatTerminalsSend) {
  for (const Case& c : Cases()) {
    KeyDecoder decoder;
    EXPECT_EQ(Describe(decoder.feed(c.bytes)), Describe(c.events)) << "bytes: " << c.bytes;
    EXPECT_FALSE(decoder.pending()) << "bytes: " << c.bytes;
  }
}

// A read may end anywhere, even inside a character or a sequence.
TEST(KeyDecoder, SameEventsWhenBytesArriveOneByOne) {
  for (const Case& c : Cases()) {
    KeyDecoder decoder;
    std::vector<InputEvent> events;
    for (char byte : c.bytes) {
      auto some = decoder.feed(std::string(1, byte));
      events.insert(events.end(), some.begin(), some.end());
    }
    EXPECT_EQ(Describe(events), Describe(c.events)) << "bytes: " << c.bytes;
  }
}

TEST(KeyDecoder, EveryPrintableCharacterHasItsKeysScanCode) {
  const std::string rows[] = {"`1234567890-=", "qwertyuiop[]", "asdfghjkl;'", "zxcvbnm,./"};
  const int firstScan[] = {41, 16, 30, 44};
  const std::string shifted[] = {"~!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"", "ZXCVBNM<>?"};
  for (int r = 0; r < 4; ++r) {
    for (size_t i = 0; i < rows[r].size(); ++i) {
      // The top row starts with ` (41) and goes on from 1 (2).
      const int scan =
          r == 0 ? (i == 0 ? 41 : static_cast<int>(i) + 1) : firstScan[r] + static_cast<int>(i);
      EXPECT_EQ(KeyForAscii(static_cast<unsigned char>(rows[r][i])), Key(rows[r][i], scan))
          << rows[r][i];
      EXPECT_EQ(KeyForAscii(static_cast<unsigned char>(shifted[r][i])), Key(shifted[r][i], scan))
          << shifted[r][i];
    }
  }
  EXPECT_EQ(KeyForAscii('\\'), Key('\\', 43));
  EXPECT_EQ(KeyForAscii('|'), Key('|', 43));
}

TEST(KeyDecoder, ControlLettersCarryTheLettersScanCode) {
  // h, i and m are Backspace, Tab and Enter.
  const std::string letters = "abcdefgjklnopqrstuvwxyz";
  for (char letter : letters) {
    const auto control = static_cast<unsigned char>(letter - 'a' + 1);
    ASSERT_TRUE(KeyForAscii(control).has_value()) << letter;
    EXPECT_EQ(KeyForAscii(control)->character, control);
    EXPECT_EQ(KeyForAscii(control)->scan, KeyForAscii(static_cast<unsigned char>(letter))->scan)
        << letter;
  }
}

TEST(KeyDecoder, LoneEscapeWaitsForTheTimeout) {
  struct Timeout {
    std::string bytes;
    std::vector<InputEvent> afterTimeout;
  };
  const std::vector<Timeout> cases = {
      {"\x1b", {Key(27, 1)}},
      {"\x1b[", {Key(0, 26)}},  // Alt+[ and Alt+O, which no sequence followed
      {"\x1bO", {Key(0, 24)}},
      {"x\x1b", {Key(27, 1)}},  // the x came out at once
      {"\x1b[<0;12", {}},       // half a mouse report is dropped, not typed
      {"\xe2\x95", {}},
  };
  for (const Timeout& c : cases) {
    KeyDecoder decoder;
    const auto first = decoder.feed(c.bytes);
    EXPECT_TRUE(decoder.pending()) << c.bytes;
    EXPECT_EQ(Describe(decoder.expire()), Describe(c.afterTimeout)) << c.bytes;
    EXPECT_FALSE(decoder.pending());
    EXPECT_EQ(Describe(decoder.feed("z")), Describe({Key('z', 44)})) << c.bytes;
  }
}

TEST(KeyDecoder, OverlongSequenceIsDroppedToItsEnd) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.feed("\x1b[" + std::string(40, '1')).empty());
  EXPECT_TRUE(decoder.feed(std::string(4000, '2')).empty());
  EXPECT_FALSE(decoder.pending());
  EXPECT_EQ(Describe(decoder.feed(std::string(100, '3') + "~k")), Describe({Key('k', 37)}));
}

}  // namespace
}  // namespace mdx
