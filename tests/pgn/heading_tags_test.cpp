// Headings and owner as PGN tags, and back.

#include "pgn/heading_tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mdx {
namespace {

// Compares headings with PGN tags in both directions. Headings are told from the owner's side
// (opponent, own colour, Win or Loss) while tags are told by White and Black, so the colour
// heading decides which player, rating and result goes where. TagText flattens the tags to one
// string, which makes their order part of the check.
std::string TagText(const std::vector<PgnTag>& tags) {
  std::string out;
  for (const PgnTag& t : tags) out += t.name + "=" + t.value + ";";
  return out;
}

GameRecord Headed(std::array<std::string, 9> headings, std::string owner) {
  GameRecord game;
  game.headings = std::move(headings);
  game.ownerName = std::move(owner);
  return game;
}

TEST(HeadingTags, DatesReadFromTheHeadingAndBack) {
  const struct {
    const char* heading;
    const char* pgn;   // "" when the heading is no date
    const char* back;  // the heading of that PGN date
  } cases[] = {
      {"1989-12-31", "1989.12.31", "1989-12-31"},
      {" 1989.12.31 ", "1989.12.31", "1989-12-31"},
      {"1989/2/3", "1989.02.03", "1989-02-03"},
      {"1989-12", "1989.12.??", "1989-12"},
      {"1989", "1989.??.??", "1989"},
      {"1989.??.31", "1989.??.31", "1989-?\?-31"},  // "?\?" is "??"
      {"????.??.??", "????.??.??", ""},
      {"1989-13-01", "", ""},
      {"1989-12-32", "", ""},
      {"999999", "", ""},
      {"12", "", ""},
      {"89-12-31", "", ""},
      {"1989-12-31-1", "", ""},
      {"Round 5", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PgnDateOfHeading(c.heading), c.pgn) << c.heading;
    EXPECT_EQ(HeadingOfPgnDate(c.pgn), c.back) << c.heading;
  }
}

TEST(HeadingTags, TagsOfHeadings) {
  // Heading order: tournament, date/number, opponent, opponent's rating, opening, owner's
  // colour, result, owner's rating.
  EXPECT_EQ(TagText(TagsOfHeadings(Headed(
                {"", "Club ch", "1989-12", "Smith", "2105", "Not defined", "White", "Win", "2230"},
                "Anna"))),
            "Event=Club ch;Site=?;Date=1989.12.??;Round=?;White=Anna;Black=Smith;Result=1-0;"
            "WhiteElo=2230;BlackElo=2105;");
  // A date/number heading that is no date becomes the Round, here 7. A rating that is no number
  // gives no Elo tag, and Win with Black is 0-1.
  EXPECT_EQ(TagText(TagsOfHeadings(Headed(
                {"", "", "7", "Li", "unrated", "Sicilian", "Black", "Win", "1900"}, "Anna"))),
            "Event=?;Site=?;Date=????.??.??;Round=7;White=Li;Black=Anna;Result=0-1;"
            "BlackElo=1900;Opening=Sicilian;");
  // With no colour given the owner counts as White, so Loss is 0-1.
  EXPECT_EQ(TagText(TagsOfHeadings(Headed({"", "", "", "", "", "", "", "Loss", ""}, ""))),
            "Event=?;Site=?;Date=????.??.??;Round=?;White=?;Black=?;Result=0-1;");
  EXPECT_EQ(TagText(TagsOfHeadings(Headed({"", "", "", "", "", "", "Black", "Draw", ""}, ""))),
            "Event=?;Site=?;Date=????.??.??;Round=?;White=?;Black=?;Result=1/2-1/2;");
  EXPECT_EQ(TagText(TagsOfHeadings(Headed({"", "", "", "", "", "", "Black", "?", ""}, ""))),
            "Event=?;Site=?;Date=????.??.??;Round=?;White=?;Black=?;Result=*;");
}

TEST(HeadingTags, HeadingsOfTagsByTheOwnersColour) {
  // The date takes the heading it shares with the round, so Round 3 is lost; the unknown BlackElo
  // becomes an empty heading.
  const std::vector<PgnTag> tags{
      {"Event", "Open"},     {"Date", "2001.05.??"}, {"Round", "3"},
      {"White", "Kasparov"}, {"Black", "Anna Li"},   {"WhiteElo", "2851"},
      {"BlackElo", "?"},     {"Result", "0-1"},      {"Opening", "Najdorf"}};
  // The owner is matched without regard to case but stored as the tag spells it; an empty owner
  // means White.
  struct Case {
    const char* owner;
    std::array<std::string, 9> headings;
    const char* ownerLine;
  } cases[] = {
      {"anna li",
       {"", "Open", "2001-05", "Kasparov", "2851", "Najdorf", "Black", "Win", ""},
       "Anna Li"},
      {"KASPAROV",
       {"", "Open", "2001-05", "Anna Li", "", "Najdorf", "White", "Loss", "2851"},
       "Kasparov"},
      {"", {"", "Open", "2001-05", "Anna Li", "", "Najdorf", "White", "Loss", "2851"}, "Kasparov"},
  };
  for (const Case& c : cases) {
    GameRecord game;
    HeadingsOfTags(tags, c.owner, "*", game);
    EXPECT_EQ(game.headings, c.headings) << c.owner;
    EXPECT_EQ(game.ownerName, c.ownerLine) << c.owner;
  }
  // Unknown values, a missing Result (the termination stands in), no Opening, no date.
  GameRecord game;
  // Neither player is x, so White is taken as the owner, and the 12 of Round gets the shared
  // heading because the date is unknown.
  HeadingsOfTags({{"White", "?"}, {"Black", "-"}, {"Round", "12"}, {"Date", "????.??.??"}}, "x",
                 "1/2-1/2", game);
  EXPECT_EQ(game.headings,
            (std::array<std::string, 9>{"", "", "12", "", "", "Not defined", "White", "Draw", ""}));
  EXPECT_EQ(game.ownerName, "");
}

}  // namespace
}  // namespace mdx
