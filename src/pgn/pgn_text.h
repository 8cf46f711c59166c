#pragma once
// The text of PGN files and the program's code page 437. PGN is written as UTF-8; a file
// read may be UTF-8 or, where its bytes are not UTF-8, Latin-1 (the older PGN standard).

#include <string>
#include <string_view>

namespace mdx {

// Code page 437 to UTF-8 for a PGN file: bytes 32-126 stay; the others become the
// characters a PC shows for them, so that they come back as themselves.
std::string Cp437ToPgn(std::string_view text);
// A PGN text to code page 437. A character without a code-page-437 form becomes the
// nearest one there is (the letter without its accent: "Ø" "O", "ł" "l", "ễ" "e"; curly
// quotes straight, dashes "-"), or "?" where there is none; a combining accent after its
// letter is dropped. When changed is given, each character so replaced or dropped adds 1.
std::string PgnToCp437(std::string_view text, long* changed = nullptr);

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace mdx
