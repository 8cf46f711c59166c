#include "ui/pc/cp437.h"

#include <array>
#include <unordered_map>

namespace mdx {

namespace {

// What each code-page-437 byte shows on a PC screen. Code 0 shows as a blank; the control
// range 1-31 and 127 show as their PC glyphs, so no byte ever reaches a terminal as a
// control character.
constexpr std::array<char32_t, 256> kGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2,
    0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0,
    0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0,
};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

const std::unordered_map<char32_t, unsigned char>& ReverseTable() {
  static const auto table = [] {
    std::unordered_map<char32_t, unsigned char> t;
    for (int i = 255; i >= 1; --i)
      t[kGlyphs[static_cast<size_t>(i)]] = static_cast<unsigned char>(i);
    // Plain control characters stand for themselves (a name may hold none, but text may).
    for (int i = 0; i < 32; ++i) t[static_cast<char32_t>(i)] = static_cast<unsigned char>(i);
    t[0x7F] = 0x7F;
    return t;
  }();
  return table;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// One UTF-8 character at i, strictly: no overlong forms, no surrogates, nothing past
// U+10FFFF. Its length and code point, or length 0 when the bytes there are not one.
struct Decoded {
  size_t length = 0;
  char32_t code = 0;
};

Decoded DecodeUtf8(std::string_view text, size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) return {1, c};
  size_t length;
  char32_t code;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2, code = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3, code = c & 0x0F;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4, code = c & 0x07;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  if (i + length > text.size()) return {};
  for (size_t k = 1; k < length; ++k) {
    const auto cc = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(cc) || (k == 1 && (cc < low || cc > high))) return {};
    code = (code << 6) | (cc & 0x3F);
  }
  return {length, code};
}

// The ASCII byte that an escaped overlong pair at i (after the marker) stands for, or -1.
int OverlongAscii(std::string_view text, size_t i) {
  if (i + 1 >= text.size()) return -1;
  const auto lead = static_cast<unsigned char>(text[i]);
  const auto next = static_cast<unsigned char>(text[i + 1]);
  if ((lead != 0xC0 && lead != 0xC1) || !IsContinuation(next)) return -1;
  return ((lead & 1) << 6) | (next & 0x3F);
}

// What an escape at i stands for: its length (0 when the marker at i starts none), and
// whether it is an escaped backslash.
struct Escape {
  size_t length = 0;
  bool backslash = false;
};

Escape EscapeAt(std::string_view held, size_t i) {
  if (i + 1 >= held.size()) return {};
  if (held[i] == kHeldByte) {
    return static_cast<unsigned char>(held[i + 1]) >= 0x80 ? Escape{2} : Escape{};
  }
  if (held[i] != kHeldCharacter) return {};
  if (const int ascii = OverlongAscii(held, i + 1); ascii >= 0) return {3, ascii == '\\'};
  const Decoded d = DecodeUtf8(held, i + 1);
  return d.length > 1 ? Escape{1 + d.length} : Escape{};
}

// The bytes a code-page-437 byte stands for outside the program: printable ASCII and
// DEL as themselves, every other byte as its glyph.
void AppendSystemByte(std::string& out, unsigned char c) {
  if (c >= 0x20 && c < 0x80) {
    out += static_cast<char>(c);
  } else {
    AppendUtf8(out, kGlyphs[c]);
  }
}

}  // namespace

char32_t Cp437ToUnicode(unsigned char c) { return kGlyphs[c]; }

std::string UnicodeToUtf8(char32_t c) {
  std::string out;
  AppendUtf8(out, c);
  return out;
}

int UnicodeToCp437(char32_t c) {
  const auto& t = ReverseTable();
  auto it = t.find(c);
  return it == t.end() ? -1 : it->second;
}

std::string Utf8ToCp437(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const Decoded d = DecodeUtf8(text, i);
    if (d.length == 0) {
      out += '?';
      ++i;
      continue;
    }
    i += d.length;
    const int b = d.code < 0x80 ? static_cast<int>(d.code) : UnicodeToCp437(d.code);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::string HeldName(std::string_view systemName) {
  std::string out;
  out.reserve(systemName.size());
  size_t i = 0;
  while (i < systemName.size()) {
    const auto c = static_cast<unsigned char>(systemName[i]);
    if (c < 0x80) {
      if (c >= 0x20 && c != '\\') {
        out += static_cast<char>(c);
      } else {
        out += kHeldCharacter;
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
      }
      ++i;
      continue;
    }
    const Decoded d = DecodeUtf8(systemName, i);
    if (d.length == 0) {
      out += kHeldByte;
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // A byte of its own only where that byte means this character again on the way
    // back: not the markers, and not 127, which goes back as DEL.
    const int b = UnicodeToCp437(d.code);
    if (b >= 0x80 || (b >= 0x03 && b < 0x20)) {
      out += static_cast<char>(b);
    } else {
      out += kHeldCharacter;
      out.append(systemName.substr(i, d.length));
    }
    i += d.length;
  }
  return out;
}

std::string SystemName(std::string_view held) {
  std::string out;
  out.reserve(held.size());
  size_t i = 0;
  while (i < held.size()) {
    const Escape escape = EscapeAt(held, i);
    if (escape.length == 0) {
      AppendSystemByte(out, static_cast<unsigned char>(held[i]));
      ++i;
      continue;
    }
    if (held[i] == kHeldByte) {
      out += held[i + 1];
    } else if (const int ascii = OverlongAscii(held, i + 1); ascii >= 0) {
      out += static_cast<char>(ascii);
    } else {
      out.append(held.substr(i + 1, escape.length - 1));
    }
    i += escape.length;
  }
  return out;
}

size_t HeldCharLength(std::string_view held, size_t i) {
  const Escape escape = EscapeAt(held, i);
  return escape.length == 0 ? 1 : escape.length;
}

std::string ShownName(std::string_view held) {
  std::string out;
  out.reserve(held.size());
  size_t i = 0;
  while (i < held.size()) {
    const Escape escape = EscapeAt(held, i);
    if (escape.length == 0) {
      out += held[i++];
    } else {
      out += escape.backslash ? '\\' : '?';
      i += escape.length;
    }
  }
  return out;
}

}  // namespace mdx
