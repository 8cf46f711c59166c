#include "ui/pc/import_decoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mdx {
namespace {

TEST(ImportDecoding, DecodesUtf8ToCodePage437) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const std::vector<Case> cases = {
      // Dashes, minus, times, no-break space, figurines of both colours, pawns dropped.
      {"1.e4 \xE2\x80\x93 Nf3\xC3\x97"
       "d5\xC2\xA0\xE2\x99\x98"
       "f3 \xE2\x99\x9E"
       "c6 \xE2\x99\x99"
       "e4 \xE2\x88\x92 \xE2\x99\x94\xE2\x99\x95\xE2\x99\x96\xE2\x99\x97",
       "1.e4 - Nf3xd5 Nf3 Nc6 e4 - KQRB"},
      // A character code page 437 has is its byte; one it lacks is "?".
      {"caf\xC3\xA9 \xE2\x82\xAC", "caf\x82 ?"},
      // The mark is dropped and makes even plain ASCII UTF-8.
      {"\xEF\xBB\xBF"
       "BG",
       "BG"},
      // Plain ASCII and text that is not valid UTF-8 stay as they are.
      {"BG\r\n", "BG\r\n"},
      {"caf\x82 \xC3", "caf\x82 \xC3"},
      {"\xED\xA0\x80x", "\xED\xA0\x80x"},  // a surrogate is not valid UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeImportText(c.bytes).text, c.text) << c.bytes;
  }
}

TEST(ImportDecoding, EachCharacterKnowsItsBytes) {
  // BOM, "e", pawn figurine, "4", en dash.
  const std::string bytes =
      "\xEF\xBB\xBF"
      "e\xE2\x99\x99"
      "4\xE2\x80\x93";
  const DecodedText d = DecodeImportText(bytes);
  ASSERT_EQ(d.text, "e4-");
  // The mark goes with "e", the pawn with "4"; the last entry is the file's length.
  EXPECT_EQ(d.raw, (std::vector<size_t>{0, 4, 8, 11}));
  const DecodedText plain = DecodeImportText("ab");
  EXPECT_EQ(plain.raw, (std::vector<size_t>{0, 1, 2}));
}

// A file read in pieces decodes as the whole would: a character cut by a block's end is
// whole in one piece, a byte past the first block that is no UTF-8 keeps the whole file in
// code page 437, and an end-of-file mark ends it wherever it stands.
TEST(ImportDecoding, AFileReadInPiecesDecodesAsTheWhole) {
  const std::string block(65535, 'a');  // the reader's block is 64 KiB
  struct Case {
    std::string bytes;
    std::string expected;  // the bytes the pieces come from, when not all of them
  };
  const std::vector<Case> cases = {
      {block + "\xE2\x80\x94 e4 " + block + "\xE2\x99\x98" + "f3", ""},
      {"\xEF\xBB\xBF" + block + "\xC3\xA9", ""},
      {block + "\xC3\xA9" + block + "\x82 end", ""},  // not UTF-8 after all
      {block + "\xE2\x80", ""},                       // a character cut short at the end
      {block + "x" + block + "\x1Ay" + block, block + "x" + block},
  };
  for (const Case& c : cases) {
    MemoryFileSystem fs;
    fs.replaceFile("/work/t.txt", c.bytes);
    ImportTextReader reader(fs.openReader("/work/t.txt"));
    const std::string& read = c.expected.empty() ? c.bytes : c.expected;
    const DecodedText whole = DecodeImportText(read);
    std::string text, raw;
    DecodedText piece;
    std::string pieceRaw;
    int pieces = 0;
    while (reader.next(piece, pieceRaw)) {
      ++pieces;
      ASSERT_EQ(piece.raw.size(), piece.text.size() + 1);
      EXPECT_EQ(piece.raw.back(), pieceRaw.size());
      text += piece.text;
      raw += pieceRaw;
    }
    EXPECT_GT(pieces, 1) << c.bytes.size();
    EXPECT_EQ(text, whole.text) << c.bytes.size();
    EXPECT_EQ(raw, read) << c.bytes.size();
  }
}

}  // namespace
}  // namespace mdx
