/*
 * Converts text between the program's code page 437 and the encodings of PGN files. Both
 * directions return pure ASCII early, Cp437ToPgn only when it holds no control characters. For
 * other input PgnToCp437 lets IsUtf8 choose between UTF-8 and a byte-by-byte Latin-1 reading.
 */
#include "pgn/pgn_text.h"

#include "ui/pc/cp437.h"

namespace mdx {

namespace {

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

std::string Cp437ToPgn(std::string_view text) {
  if (IsAscii(text)) {
    bool plain = true;
    for (char c : text) plain = plain && c >= 32 && c != 127;
    if (plain) return std::string(text);
  }
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    out += byte >= 32 && byte < 127 ? std::string(1, c) : UnicodeToUtf8(Cp437ToUnicode(byte));
  }
  return out;
}

bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t len = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > text.size()) return false;
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is
      // U+00E9.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the least value 0x80 for two bytes, and is refused.
    if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::string PgnToCp437(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  // A Latin-1 E9 before a plain letter fails this test, as E9 announces two continuation bytes,
  // and goes to the loop below.
  if (IsUtf8(text)) return Utf8ToCp437(text);
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
      continue;
    }
    const int mapped = UnicodeToCp437(byte);  // Latin-1 bytes are their own code points
    out += mapped < 0 ? '?' : static_cast<char>(mapped);
  }
  return out;
}

}  // namespace mdx
