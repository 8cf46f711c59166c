// PGN in and out again: every tag that maps to the headings and every comment, at its ply,
// comes back.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "pgn/game_export.h"
#include "pgn/game_import.h"
#include "pgn/pgn_reader.h"
#include "pgn_games.h"
#include "rules/process_move.h"

namespace mdx {
namespace {

// Three games are read, imported, exported and read again, and the second reading is compared with
// the first, once for each of two translations, so the notation moves are stored in must not show
// in the PGN. The record goes from ImportGame straight to ExportGame, without being formatted as a
// file.
const std::string kTagged = R"([Event "Club ch"]
[Site "Here"]
[Date "2001.05.17"]
[White "Kasparov"]
[Black "Anna Li"]
[Result "0-1"]
[WhiteElo "2851"]
[BlackElo "2105"]
[Opening "Sicilian"]

{Before} 1. e4 c5 {after c5, with a "quote" and Caf\u00e9} 2. Nf3
{rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2} d6 {The end} 0-1

[Event "Rapid"]
[Date "2002.??.??"]
[White "Anna Li"]
[Black "Smith"]
[Result "1/2-1/2"]
[SetUp "1"]
[FEN "4k3/8/8/8/8/8/4P3/4K2R w K - 0 1"]

1. O-O {castled} Kd7 1/2-1/2

[Event "Blitz"]
[Round "7"]
[White "Anna Li"]
[Black "?"]
[Result "*"]

1. d4 *
)";

// The comments of a game with the ply they stand at.
std::vector<std::pair<int, std::string>> Comments(const PgnGame& game) {
  // The ply is that of the next move, starting at 1. In the first game {Before} gets 1, the
  // comment after c5 gets 3, the FEN 4 and {The end} 5.
  std::vector<std::pair<int, std::string>> comments;
  int ply = 1;
  for (const PgnElement& e : game.movetext) {
    if (e.kind == PgnElement::Kind::kMove)
      ++ply;
    else
      comments.emplace_back(ply, AnnotationTextOfComment(e.text));
  }
  return comments;
}

TEST(RoundTrip, PgnToGameFileToPgnKeepsTheMappedTagsAndTheComments) {
  const std::string text = [] {
    std::string t = kTagged;
    const std::string escape = "\\u00e9";
    t.replace(t.find(escape), escape.size(), "\xC3\xA9");
    return t;
  }();
  const std::vector<PgnGame> before = ReadPgnGames(text);
  ASSERT_EQ(before.size(), 3u);
  for (std::string_view translation : {kNone, kEnglishDescriptive}) {
    std::string exported;
    for (const PgnGame& game : before) {
      // The owner is given in lower case, but the tags must come back as Anna Li. She is Black in
      // the first game and White in the others, so both sides are covered.
      const ImportedGame imported =
          ImportGame(game, ImportSettings{"anna li", std::string(translation)});
      ASSERT_TRUE(imported.ok) << imported.reason;
      exported += ExportGame(imported.game).text;
    }
    const std::vector<PgnGame> after = ReadPgnGames(exported);
    ASSERT_EQ(after.size(), before.size());
    for (size_t g = 0; g < before.size(); ++g) {
      for (const char* tag : {"Event", "Date", "White", "Black", "Result", "WhiteElo", "BlackElo",
                              "Opening", "SetUp", "FEN"}) {
        const std::string* was = before[g].tag(tag);
        const std::string* is = after[g].tag(tag);
        // Export may add tags the source lacks, such as a Date for the third game; only lost or
        // changed ones fail.
        if (was == nullptr) continue;
        ASSERT_NE(is, nullptr) << g << " " << tag;
        EXPECT_EQ(*is, *was) << g << " " << tag;
      }
      EXPECT_EQ(Comments(after[g]), Comments(before[g])) << g;
      EXPECT_EQ(after[g].moves, before[g].moves);
    }
    // Round is not in the list above, so it is checked by itself.
    EXPECT_EQ(*after[2].tag("Round"), "7");
    EXPECT_EQ(*after[2].tag("Black"), "?");
  }
}

}  // namespace
}  // namespace mdx
