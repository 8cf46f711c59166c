#pragma once
// Code page 437 <-> Unicode. Inside the program text is code-page-437 bytes; UTF-8 exists
// only at the terminal, in file names on disk and in the screen dump.

#include <string>
#include <string_view>

namespace mdx {

// The character a PC screen shows for the byte (0 as a blank, 1-31 and 127 as PC glyphs).
char32_t Cp437ToUnicode(unsigned char c);
// The byte that shows as the code point, or -1 when code page 437 has none.
int UnicodeToCp437(char32_t c);
// Whole texts, for names on disk. Bytes 32-127 pass unchanged (a name may hold a raw DEL);
// the others become their glyphs. Characters without a code-page-437 form become "?".
// What a screen shows goes through Cp437ToUnicode, which shows 127 as its glyph.
std::string Cp437ToUtf8(std::string_view text);
std::string Utf8ToCp437(std::string_view text);
std::string UnicodeToUtf8(char32_t c);

}  // namespace mdx
