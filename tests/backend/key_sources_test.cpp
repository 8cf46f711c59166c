// The key script and the terminal give the same key for every character both can type.

#include <gtest/gtest.h>

#include "ui/backend/headless/key_script.h"
#include "ui/backend/terminal/key_decoder.h"
#include "ui/pc/keys.h"

namespace mdx {
namespace {

TEST(KeySources, ScriptAndTerminalAgreeOnEveryTypedCharacter) {
  int agreed = 0;
  for (int c = 0; c < 256; ++c) {
    const auto ch = static_cast<unsigned char>(c);
    const std::optional<KeyEvent> key = KeyOfCharacter(ch);
    if (!key) continue;
    EXPECT_EQ(KeyForCharacter(ch), *key) << c;
    EXPECT_EQ(KeyForAscii(ch), key) << c;
    ++agreed;
  }
  // The printable characters, Ctrl with each letter (Backspace, Tab and Enter among them)
  // and Escape.
  EXPECT_EQ(agreed, 95 + 26 + 1);
}

}  // namespace
}  // namespace mdx
