#pragma once
// The text of PGN files and the program's code page 437. PGN is written as UTF-8; a file
// read may be UTF-8 or, where its bytes are not UTF-8, Latin-1 (the older PGN standard).

#include <string>
#include <string_view>

namespace mdx {

// Code page 437 to UTF-8 for a PGN file: bytes 32-126 stay; the others become the
// characters a PC shows for them, so that they come back as themselves.
std::string Cp437ToPgn(std::string_view text);
// A PGN text to code page 437: characters without a code-page-437 form become "?".
std::string PgnToCp437(std::string_view text);

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace mdx
