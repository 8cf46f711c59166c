#pragma once
// Text files brought in by the importer (marked-up games, documents) as the program holds
// them: code page 437. A file that starts with a UTF-8 byte-order mark, or that is valid
// UTF-8 holding at least one multi-byte sequence, is decoded (the mark dropped); any other
// file is taken as code page 437 already.
//
// Decoding: dashes U+2010..U+2015 and the minus sign U+2212 become "-", the multiplication
// sign "x", a no-break space a blank, the figurines of king, queen, rook, bishop and knight
// (either colour) K, Q, R, B and N; the pawn figurines give nothing; any other character
// code page 437 has is its byte, and one it lacks "?".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mdx {

struct DecodedText {
  std::string text;  // code page 437
  // raw[i] is where the bytes of text[i] begin in the file, raw[text.size()] the file's
  // length; the bytes of text[i] are raw[i] .. raw[i + 1]. Bytes that give no character
  // (the mark, a pawn figurine) go with the character after them.
  std::vector<size_t> raw;
};

// True when the bytes are to be read as UTF-8 (see above).
bool IsUtf8Text(std::string_view bytes);

DecodedText DecodeImportText(std::string_view bytes);

}  // namespace mdx
