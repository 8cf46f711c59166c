#include "ui/pc/cp437.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace mdx {
namespace {

TEST(HeldName, KnownFormsAndTheirScreen) {
  struct Case {
    const char* system;
    const char* held;
    const char* shown;
  } cases[] = {
      {"KASP----.GAM", "KASP----.GAM", "KASP----.GAM"},
      {"caf\xc3\xa9.gam", "caf\x82.gam", "caf\x82.gam"},  // é is cp437 0x82
      {"\xc5\x82"
       "odz",
       "\x01\xc5\x82"
       "odz",
       "?odz"},  // ł has no byte
      {"\xe6\x9d\xb1\xe4\xba\xac.GAM", "\x01\xe6\x9d\xb1\x01\xe4\xba\xac.GAM", "??.GAM"},
      {"\xe2\x99\xa5", "\x03", "\x03"},           // ♥ has a byte of its own
      {"\xe2\x98\xba", "\x01\xe2\x98\xba", "?"},  // ☺ is the marker's glyph
      {"\xe2\x8c\x82", "\x01\xe2\x8c\x82", "?"},  // ⌂ would go back as DEL
      {"a\\b",
       "a\x01\xc1\x9c"
       "b",
       "a\\b"},  // never a separator inside
      {"tab\there", "tab\x01\xc0\x89here", "tab?here"},
      {"\xff\xfe.gam", "\x02\xff\x02\xfe.gam", "??.gam"},   // not UTF-8
      {"\xc0\xaf", "\x02\xc0\x02\xaf", "??"},               // overlong "/"
      {"\xed\xa0\x80", "\x02\xed\x02\xa0\x02\x80", "???"},  // a surrogate
      {"\xe2\x82", "\x02\xe2\x02\x82", "??"},               // cut short
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeldName(c.system), c.held) << c.system;
    EXPECT_EQ(SystemName(c.held), c.system) << c.system;
    EXPECT_EQ(ShownName(c.held), c.shown) << c.system;
  }
}

// Any bytes at all come back as they were, and the held form keeps the name's own ASCII
// (separators, dots, wildcards, letters) exactly where they were: no escape holds any.
TEST(HeldName, EveryByteStringSurvivesTheRoundTrip) {
  std::mt19937 random(7);
  const std::string interesting =
      "\x01\x02\\/.?*aZ\x7f\x80\xbf\xc0\xc1\xc2\xc5\xe0\xe2\xed\xef\xf0\xf4\xff";
  auto ascii = [](const std::string& s) {
    std::string out;
    std::copy_if(s.begin(), s.end(), std::back_inserter(out),
                 [](char c) { return c >= 0x20 && c < 0x7f && c != '\\'; });
    return out;
  };
  for (int n = 0; n < 20000; ++n) {
    std::string system;
    const int length = static_cast<int>(random() % 9);
    for (int i = 0; i < length; ++i) {
      system += random() % 2 ? interesting[random() % interesting.size()]
                             : static_cast<char>(random() % 256);
    }
    const std::string held = HeldName(system);
    ASSERT_EQ(SystemName(held), system) << ::testing::PrintToString(system);
    ASSERT_EQ(ascii(held), ascii(system)) << ::testing::PrintToString(system);
    EXPECT_EQ(held.find('\\'), std::string::npos);
    // One cell a character: the shown form is as long as the characters counted.
    size_t characters = 0;
    for (size_t i = 0; i < held.size(); i += HeldCharLength(held, i)) ++characters;
    ASSERT_EQ(ShownName(held).size(), characters) << ::testing::PrintToString(system);
  }
}

// A name typed in code page 437 (bytes 3 to 255, never a marker) names the file whose
// held name it is.
TEST(HeldName, TypedBytesNameTheFileTheyShow) {
  for (int b = 3; b < 256; ++b) {
    if (b == '\\') continue;  // typed, it is a separator
    const std::string typed(1, static_cast<char>(b));
    EXPECT_EQ(HeldName(SystemName(typed)), typed) << b;
  }
  // A marker that starts no escape is text: its glyph, as before.
  EXPECT_EQ(SystemName("\x01x"),
            "\xe2\x98\xba"
            "x");
  EXPECT_EQ(ShownName("\x02"
                      "A"),
            "\x02"
            "A");
  EXPECT_EQ(HeldCharLength("\x01x", 0), 1u);
}

TEST(Utf8ToCp437, TypedTextBecomesBytesOrQuestionMarks) {
  EXPECT_EQ(Utf8ToCp437("caf\xc3\xa9 \xc5\x82 \xe2\x99\xa5 \xff"), "caf\x82 ? \x03 ?");
}

}  // namespace
}  // namespace mdx
