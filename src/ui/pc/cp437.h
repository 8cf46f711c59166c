#pragma once
// Code page 437 <-> Unicode, and the form in which the program holds the system's names.
// Inside the program text is code-page-437 bytes; UTF-8 exists only at the terminal, in
// file names on disk and in the screen dump.

#include <cstddef>
#include <string>
#include <string_view>

namespace mdx {

// The character a PC screen shows for the byte (0 as a blank, 1-31 and 127 as PC glyphs).
char32_t Cp437ToUnicode(unsigned char c);
// The byte that shows as the code point, or -1 when code page 437 has none.
int UnicodeToCp437(char32_t c);
std::string UnicodeToUtf8(char32_t c);
// UTF-8 text as typed (a key script): each character becomes its code-page-437 byte, and
// a character without one, or a byte that is not UTF-8, becomes "?".
std::string Utf8ToCp437(std::string_view text);

// Held names. A name the system has (UTF-8 as a rule, but any bytes) is held as code page
// 437, losslessly: SystemName(HeldName(bytes)) == bytes for every byte string.
//   - a character code page 437 has is its byte (control glyphs 3-31 included);
//   - any other character is kHeldCharacter followed by its own UTF-8 bytes;
//   - an ASCII byte that must not stand for itself (a control character, and "\", which
//     the program takes as a separator) is kHeldCharacter followed by its two-byte
//     overlong form (0xC0 or 0xC1, then a continuation byte), which no UTF-8 text has;
//   - a byte that is not part of valid UTF-8 is kHeldByte followed by that byte.
// Every byte after a marker is 0x80 or above, so "/", "\", ".", "*", "?" and letters in a
// held name are always the name's own, and case folding never touches an escape. The line
// editor takes only characters from 32 up, so typed text never holds a marker.
inline constexpr char kHeldCharacter = '\x01';
inline constexpr char kHeldByte = '\x02';

std::string HeldName(std::string_view systemName);
// The system's bytes for a held name (or any code-page-437 text): escapes give back their
// bytes; a marker that starts no escape is the glyph of its byte, like every other byte.
std::string SystemName(std::string_view held);
// The length in bytes of the character of a held text that starts at i: an escape is one
// character, as wide as one cell on the screen.
size_t HeldCharLength(std::string_view held, size_t i);
// The held text as a screen shows it: one "?" for each escape ("\" for an escaped "\"),
// every other byte as it is; one cell a character.
std::string ShownName(std::string_view held);

}  // namespace mdx
