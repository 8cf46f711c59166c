/*
 * Converts text between code page 437 and the UTF-8 or Latin-1 bytes of a PGN file, in both
 * directions. Going out, bytes outside 32-126 pass through the code page's table to Unicode and
 * then to UTF-8. Coming in, the text as a whole is first judged to be UTF-8 or not, and each code
 * point decoded from it is mapped to a code page byte or replaced by an ASCII approximation. Both
 * directions copy plain ASCII early, and no state is kept between calls.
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
    // The ASCII check has already passed, so c is 0 to 127 here whether char is signed or not. A
    // tab or a 127 still makes the text not plain and sends it through the table.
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

// Each lead byte gives the length and the top bits, and each continuation byte adds six more: C3
// 98 starts with 3, then (3 << 6) | 0x18 gives U+00D8. Empty text counts as UTF-8.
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
    // A sequence cut off by the end of the text is refused before its missing bytes would be read.
    if (i + len > text.size()) return false;
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // Indexed by length, which is 2 to 4 here: C0 80 decodes to 0, below the 0x80 a two-byte form
    // must reach, and is refused.
    if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

namespace {

// The letters without their accents, for the characters of Latin-1 (from U+00C0) and
// Latin Extended-A that code page 437 lacks; looked up only for those.
constexpr std::string_view kLatin1Bases =
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTs"
    "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
// One letter per code point, since the lookup is by offset from U+0100. The slots of the IJ and OE
// ligatures are filled only to keep the later letters in place; NearestOf answers those four
// before it looks here.
constexpr std::string_view kLatinExtendedABases =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRr"
    "SsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

// The nearest text code page 437 holds for a character it lacks: "" to drop it, "?" when
// nothing is near.
std::string_view NearestOf(char32_t c) {
  if (c >= 0xC0 && c <= 0xFF) return kLatin1Bases.substr(c - 0xC0, 1);
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x152) return "OE";
    if (c == 0x153) return "oe";
    if (c == 0x132) return "IJ";
    if (c == 0x133) return "ij";
    return kLatinExtendedABases.substr(c - 0x100, 1);
  }
  if (c >= 0x300 && c <= 0x36F) return "";  // a combining accent
  // Latin Extended Additional: the Vietnamese letters, in pairs of capital and small.
  struct Range {
    char32_t first, last;
    std::string_view pair;
  };
  static constexpr Range kVietnamese[] = {{0x1EA0, 0x1EB7, "Aa"}, {0x1EB8, 0x1EC7, "Ee"},
                                          {0x1EC8, 0x1ECB, "Ii"}, {0x1ECC, 0x1EE3, "Oo"},
                                          {0x1EE4, 0x1EF1, "Uu"}, {0x1EF2, 0x1EF9, "Yy"}};
  // Each range starts at a capital, so an even offset is a capital and an odd one a small letter:
  // U+1EC5 is 13 past U+1EB8 and gives "e".
  for (const Range& range : kVietnamese)
    if (c >= range.first && c <= range.last) return range.pair.substr((c - range.first) % 2, 1);
  switch (c) {
    case 0x1A0:
      return "O";
    case 0x1A1:
      return "o";
    case 0x1AF:
      return "U";
    case 0x1B0:
      return "u";
    case 0x218:
      return "S";
    case 0x219:
      return "s";
    case 0x21A:
      return "T";
    case 0x21B:
      return "t";
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2032:
      return "'";
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x201F:
    case 0x2033:
      return "\"";
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
      return "-";
    case 0x2026:
      return "...";
    case 0x2022:
      return "*";
    case 0x20AC:
      return "EUR";
    case 0x200B:
    case 0xFEFF:
      return "";  // invisible
    default:
      return "?";
  }
}

void AppendCp437(std::string& out, char32_t c, long& changed) {
  const int mapped = UnicodeToCp437(c);
  if (mapped >= 0) {
    out += static_cast<char>(mapped);
    return;
  }
  out += NearestOf(c);
  // Counts characters, not bytes written: "OE" for one ligature adds 1, and so does a dropped
  // accent.
  ++changed;
}

}  // namespace

std::string PgnToCp437(std::string_view text, long* changed) {
  if (IsAscii(text)) return std::string(text);
  long count = 0;
  std::string out;
  out.reserve(text.size());
  // One malformed sequence anywhere makes the whole text Latin-1, so its valid multi-byte
  // sequences are then read byte by byte too.
  if (IsUtf8(text)) {
    for (size_t i = 0; i < text.size();) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c < 0x80) {
        out += static_cast<char>(c);
        ++i;
        continue;
      }
      // IsUtf8 has accepted the text, so the lead byte alone decides the length and the
      // continuation bytes are sure to be there.
      const size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
      char32_t cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
      for (size_t k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      AppendCp437(out, cp, count);
      i += len;
    }
  } else {
    // Latin-1: each byte is its own code point.
    for (char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80)
        out += c;
      else
        AppendCp437(out, byte, count);
    }
  }
  // Added to, not set, so a caller can total several texts in one counter, which it must start
  // itself. Pure ASCII text returns earlier and leaves it as it was.
  if (changed != nullptr) *changed += count;
  return out;
}

}  // namespace mdx
