// Reading PGN game by game: what each game keeps, what is dropped and counted, and the
// faults that make one game unreadable while the others are still read.

#include "pgn/pgn_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "pgn_games.h"

namespace mdx {
namespace {

using namespace std::string_literals;

// Moves stand bare and every other element in braces, in the order of the movetext, so one string
// checks both what was kept and where: "e4 {note} e5".
std::string Moves(const PgnGame& game) {
  std::string out;
  for (const PgnElement& e : game.movetext)
    out += (out.empty() ? "" : " ") +
           (e.kind == PgnElement::Kind::kMove ? e.text : "{" + e.text + "}");
  return out;
}

TEST(PgnReader, KeepsTheMainLineAndCountsWhatIsDropped) {
  // The variation holds a comment and a nested variation. Both variations are counted, but
  // {inside} is not among the three comments, and the moves in them are not among the four. The
  // two nags are $1 and the !? after e5.
  const std::vector<PgnGame> games = ReadPgnGames(
      "[Event \"A \\\"quoted\\\" \\\\ event\"]\n"
      "[White \"Anna\"]\n"
      "\n"
      "{before} 1. e4 $1 e5!? (1... c5 {inside} 2. Nf3 (2. c3)) 2.Nf3 ; rest of line\n"
      "%escaped line\n"
      "2... Nc6 {multi\n  line} 1-0\n");
  ASSERT_EQ(games.size(), 1u);
  const PgnGame& g = games[0];
  EXPECT_EQ(g.fault, "");
  EXPECT_EQ(g.number, 1);
  ASSERT_EQ(g.tags.size(), 2u);
  // The backslashes that protect quotes and backslashes in the PGN text are gone from the value.
  EXPECT_EQ(g.tags[0].value, "A \"quoted\" \\ event");
  EXPECT_EQ(*g.tag("White"), "Anna");
  EXPECT_EQ(g.tag("Black"), nullptr);
  // A comment after ";" runs to the end of its line and keeps its leading space; one in braces
  // keeps its line break.
  EXPECT_EQ(Moves(g), "{before} e4 e5 Nf3 { rest of line} Nc6 {multi\n  line}");
  EXPECT_EQ(g.moves, 4);
  EXPECT_EQ(g.comments, 3);
  EXPECT_EQ(g.variations, 2);
  EXPECT_EQ(g.nags, 2);
  EXPECT_EQ(g.escapes, 1);
  EXPECT_EQ(g.termination, "1-0");
}

TEST(PgnReader, LineEndsByteOrderMarkAndCtrlZ) {
  const std::string game = "[Event \"x\"]\n\n1. e4 e5\n2. Nf3 *\n";
  for (const std::string& eol : {std::string("\n"), std::string("\r\n"), std::string("\r")}) {
    // Ctrl-Z ends the input: neither the words nor the control byte after it may show up as junk
    // or as a fault, so exactly two games are expected.
    std::string text = "\xEF\xBB\xBF" + game + game + "\x1A" + "garbage \x01";
    // The search goes on behind the inserted line end. Otherwise it would find the "\n" of a new
    // "\r\n" again and never finish.
    for (size_t at = text.find('\n'); at != std::string::npos;
         at = text.find('\n', at + eol.size()))
      text.replace(at, 1, eol);
    const std::vector<PgnGame> games = ReadPgnGames(text);
    ASSERT_EQ(games.size(), 2u) << eol.size();
    EXPECT_EQ(games[0].fault, "");
    EXPECT_EQ(*games[0].tag("Event"), "x");
    EXPECT_EQ(Moves(games[1]), "e4 e5 Nf3");
    EXPECT_EQ(games[1].firstLine, 5);
    EXPECT_EQ(games[1].movetext[2].line, 8);
  }
}

// Each fault spoils its own game only: the games around it are read whole.
TEST(PgnReader, AFaultSpoilsOnlyItsGame) {
  const std::string good = "[Event \"good\"]\n\n1. d4 d5 *\n\n";
  struct Case {
    const char* bad;
    const char* fault;
    int line;  // of the fault, counted from the bad text's first line
  } cases[] = {
      {"[Event]\n\n1. e4 *\n", "the tag Event has no value", 1},
      {"[Event \"x\"]\n[]\n\n1. e4 *\n", "a tag without a name", 2},
      {"[Event \"open\n\n1. e4 *\n", "the value of the tag Event is not closed on its line", 1},
      {"[Event \"x\" junk]\n\n1. e4 *\n", "the tag Event is not closed by ]", 1},
      {"[Event \"x\"]\n\n1. e4 {never closed\n2. Nf3 *\n", "the comment from line 7 is not closed",
       3},
      {"[Event \"x\"]\n\n1. e4 (1. d4 d5\n", "a variation is not closed", 3},
      {"[Event \"x\"]\n\n1. e4 e5) *\n", "a \")\" that closes no variation", 3},
      {"[Event \"x\"]\n\n1. e4 (1. d4 *) e5 *\n", "the game ends inside a variation", 3},
      {"[Event \"x\"]\n\n1. e4 <e5> *\n", "a character that PGN does not use: \"<\"", 3},
  };
  for (const Case& c : cases) {
    const std::vector<PgnGame> games = ReadPgnGames(good + c.bad + "\n" + good);
    ASSERT_EQ(games.size(), 3u) << c.bad;
    EXPECT_EQ(games[1].fault, c.fault) << c.bad;
    EXPECT_EQ(games[1].faultLine, 4 + c.line) << c.bad;
    EXPECT_EQ(games[1].number, 2);
    // The games before and after must be whole, which shows that the reader finds the next game
    // again after each kind of fault.
    for (int i : {0, 2}) {
      EXPECT_EQ(games[static_cast<size_t>(i)].fault, "") << c.bad;
      EXPECT_EQ(Moves(games[static_cast<size_t>(i)]), "d4 d5") << c.bad;
    }
    EXPECT_EQ(games[2].number, 3);
  }
}

TEST(PgnReader, JunkBetweenGamesIsAnItemOfItsOwn) {
  // The two lines between the games make one item, whose message quotes the first. Junk has number
  // 0 and uses up no game number, so the game after it is number 2.
  const std::vector<PgnGame> games = ReadPgnGames(
      "[Event \"a\"]\n\n1. e4 *\n\nThis is not PGN, 1. e4\nnor this line\n[Event \"b\"]\n\n1. d4 "
      "*\n"
      "-- trailer --\n");
  ASSERT_EQ(games.size(), 4u);
  EXPECT_TRUE(games[1].junk);
  EXPECT_EQ(games[1].number, 0);
  EXPECT_EQ(games[1].firstLine, 5);
  EXPECT_EQ(games[1].fault, "text between games that is not PGN: \"This is not PGN, 1. e4\"");
  EXPECT_EQ(*games[2].tag("Event"), "b");
  EXPECT_EQ(games[2].number, 2);
  EXPECT_TRUE(games[3].junk);
}

TEST(PgnReader, BytesThatAreNotTextEndTheInput) {
  const std::vector<PgnGame> games = ReadPgnGames(
      "[Event \"a\"]\n\n1. e4 *\n\n[Event \"b\"]\n\n1. d4\x00\x01\x02 *\n[Event \"c\"]\n\n*\n"s);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].fault, "");
  EXPECT_EQ(games[1].fault, "the file is not text from here on (a byte 0x00)");
  EXPECT_EQ(games[1].faultLine, 7);
}

TEST(PgnReader, AWholeTagLineEndsAnUnclosedComment) {
  // The line "[and on] "x"" begins with a bracket but is not a whole tag, so the comment goes on
  // through it. The Event line is one, so it ends the comment and opens the next game.
  const std::vector<PgnGame> games = ReadPgnGames(
      "[Event \"a\"]\n\n1. e4 {a note that runs on\n[and on] \"x\"\n[Event \"b\"]\n\n1. d4 *\n");
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].fault, "the comment from line 3 is not closed");
  EXPECT_EQ(Moves(games[1]), "d4");
}

TEST(PgnReader, LimitsWhatOneGameHolds) {
  std::string text = "[Event \"" + std::string(5000, 'e') + "\"]\n\n";
  // Each round adds four moves, far beyond the limit. All of them are counted in moves, but
  // movetext keeps just kMaxMoves of them, plus the comment, which is still taken after the limit
  // and cut to its own size.
  for (int i = 0; i < PgnReader::kMaxMoves + 10; ++i) text += "Nf3 Nf6 Ng1 Ng8 ";
  text += "{" + std::string(10000, 'c') + "} *\n";
  const std::vector<PgnGame> games = ReadPgnGames(text);
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].tags[0].value.size(), PgnReader::kMaxTagBytes);
  EXPECT_EQ(games[0].moves, 4 * (PgnReader::kMaxMoves + 10));
  EXPECT_EQ(games[0].movetext.size(), static_cast<size_t>(PgnReader::kMaxMoves) + 1);
  EXPECT_EQ(games[0].movetext.back().text.size(), PgnReader::kMaxCommentBytes);
}

TEST(PgnReader, NoGameInCommentsOrEscapesAlone) {
  EXPECT_TRUE(ReadPgnGames("").empty());
  EXPECT_TRUE(ReadPgnGames("  \n\n").empty());
  // A comment and an escape line after a finished game neither start another game nor count as
  // junk.
  EXPECT_TRUE(ReadPgnGames("[Event \"a\"]\n\n*\n{trailing remark}\n%escape\n").size() == 1);
}

}  // namespace
}  // namespace mdx
