// The importer's pure readers: move words of a marked-up game line, and document tokens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/document_token.h"
#include "import/move_words.h"

namespace mdx {
namespace {

using Words = std::vector<std::string>;

TEST(MoveWords, SplitsLinesAsTheTableSays) {
  struct Case {
    std::string line;
    Words words;
  };
  const std::vector<Case> cases = {
      // Move numbers and results before a word are skipped; 0-1 starts with "0-".
      {"12. e4 e5 13.Nf3 0-0 1-0", {"e4", "e5", "Nf3", "0-0"}},
      {"1.d4 Nf6 0-1", {"d4", "Nf6", "0-1"}},
      {"1/2-1/2 A 1.", {}},
      // Tabs, stray CRs, other control bytes and the no-break space end a word.
      {"e4\te5\rNf3\x01Nc6\xFFh3", {"e4", "e5", "Nf3", "Nc6", "h3"}},
      // A numeric move starts at four digits 1-8; a move number of fewer digits does not.
      {"1. 5254 5755 2. 7163", {"5254", "5755", "7163"}},
      {"1234. 999 9999", {"1234."}},
      // A word runs to the break and keeps what follows its start.
      {"1.e8(Q)+ PxP! Kg1,", {"e8(Q)+", "PxP!", "Kg1,"}},
      {"   ", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitMoveWords(c.line), c.words) << c.line;
  }
}

TEST(MoveWords, LinesEndAtCrLfLfOrLoneCr) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(SplitTextLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitTextLines("a\r\n\r\n"), (Lines{"a", ""}));
  EXPECT_EQ(SplitTextLines("\n\r"), (Lines{"", ""}));
  EXPECT_EQ(SplitTextLines(""), Lines{});
}

// Every token of a text as "run|ending" (ending "$" at the text's end), "*" marking the
// move candidates.
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const DocumentToken t = ReadDocumentToken(text, i);
    std::string shown(text.substr(t.begin, t.end - t.begin));
    shown += t.ended ? "|" + std::string(1, text[t.end]) : std::string("|$");
    if (t.candidate) shown += "*";
    out.push_back(shown);
    EXPECT_GT(t.next(), i);
    i = t.next();
  }
  return out;
}

TEST(DocumentToken, CutsAndMarksAsTheTableSays) {
  struct Case {
    std::string text;
    std::vector<std::string> tokens;
  };
  const std::vector<Case> cases = {
      {"1.e4 e5 2.Nf3", {"1|.", "e4| *", "e5| *", "2|.", "Nf3|$*"}},
      {"Chess h6,", {"Chess| ", "h6|,*"}},
      // Castling by its exact run; "O-" or "0-1" alone is no move.
      {"O-O O-O-O 0-0 0-0-0 O- 0-1", {"O-O| *", "O-O-O| *", "0-0| *", "0-0-0| *", "O-| ", "0-1|$"}},
      // Numeric moves and descriptive captures are offered.
      {"5254 PxP QxB 1234 123", {"5254| *", "PxP| *", "QxB| *", "1234| *", "123|$"}},
      // A promotion mark belongs to the run and the run goes on after it.
      {"e8(Q) e1(N)+ (Q) e8(K)", {"e8(Q)| *", "e1(N)+| *", "|(", "Q|)", "| ", "e8|(*", "K|)"}},
      {"e8(Q", {"e8|(*", "Q|$"}},
      // Letters outside the token set end it: A, Z, z and 9.
      {"Ae4z9", {"|A", "e4|z*", "|9"}},
      {"e4\r\ne5", {"e4|\r*", "|\n", "e5|$*"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
  }
}

}  // namespace
}  // namespace mdx
