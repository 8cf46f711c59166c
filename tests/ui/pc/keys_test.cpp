// The key vocabulary: the scan-code table and the keys a typed character gives.

#include "ui/pc/keys.h"

#include <gtest/gtest.h>

#include <string>

namespace mdx {
namespace {

TEST(Keys, ScanCodesFollowTheRowsOfAUsKeyboard) {
  struct Row {
    const char* plain;
    const char* shifted;
    int firstScan;
  };
  const Row rows[] = {
      {"1234567890-=", "!@#$%^&*()_+", 2},
      {"qwertyuiop[]", "QWERTYUIOP{}", 16},
      {"asdfghjkl;'`", "ASDFGHJKL:\"~", 30},
      {"\\zxcvbnm,./", "|ZXCVBNM<>?", 43},
  };
  for (const Row& row : rows) {
    const std::string plain = row.plain, shifted = row.shifted;
    ASSERT_EQ(plain.size(), shifted.size());
    for (size_t i = 0; i < plain.size(); ++i) {
      const int scan = row.firstScan + static_cast<int>(i);
      EXPECT_EQ(PrintableScan(static_cast<unsigned char>(plain[i])), scan) << plain[i];
      EXPECT_EQ(PrintableScan(static_cast<unsigned char>(shifted[i])), scan) << shifted[i];
    }
  }
  EXPECT_EQ(PrintableScan(' '), 57);
  // Only the printable characters have a code in the table.
  for (int c : {0, 13, 31, 127, 128, 255})
    EXPECT_EQ(PrintableScan(static_cast<unsigned char>(c)), 0) << c;
}

TEST(Keys, KeyOfCharacter) {
  struct Case {
    int character;
    std::optional<KeyEvent> key;
  };
  const Case cases[] = {
      {'a', KeyEvent{'a', 30}}, {'~', KeyEvent{'~', 41}},
      {13, KeyEvent{13, 28}},                          // Enter, not Ctrl+M
      {8, KeyEvent{8, 14}},                            // Backspace, not Ctrl+H
      {9, KeyEvent{9, 15}},                            // Tab, not Ctrl+I
      {27, KeyEvent{27, 1}},    {1, KeyEvent{1, 30}},  // Ctrl+A
      {26, KeyEvent{26, 44}},                          // Ctrl+Z
      {0, std::nullopt},        {28, std::nullopt},
      {127, std::nullopt},      {128, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeyOfCharacter(static_cast<unsigned char>(c.character)), c.key) << c.character;
}

}  // namespace
}  // namespace mdx
