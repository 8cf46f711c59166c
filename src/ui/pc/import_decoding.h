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
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/pc/dos.h"
#include "ui/pc/file_system.h"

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

// The same for a file of any size, a piece at a time, so that only the piece at hand is
// held: the file is read once to see whether it is UTF-8 (unless it starts with the mark)
// and once to decode it. An end-of-file mark (Ctrl+Z) ends it, as it ends every text file
// the program reads.
class ImportTextReader {
 public:
  explicit ImportTextReader(std::unique_ptr<FileReader> file);
  // The next piece (some tens of KiB; no character cut in two) and the file's bytes it was
  // decoded from (piece.raw counts from the start of those); false at the end.
  bool next(DecodedText& piece, std::string& raw);

 private:
  // The next block of the file into block, up to an end-of-file mark; false at the end.
  bool readBlock(std::string& block);
  std::unique_ptr<FileReader> file_;
  bool utf8_ = false;
  bool first_ = true;    // the next piece is the file's first
  bool marked_ = false;  // an end-of-file mark was read
  std::string carry_;    // the start of a character cut off at a block's end
};

// Opens the file at path (held, found without regard to letter case) for the importer; a
// failure names the file.
ImportTextReader OpenImportText(Dos& dos, const std::string& path);

}  // namespace mdx
