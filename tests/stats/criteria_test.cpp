// Which games a search keeps and how the kept ones are counted.

#include "stats/criteria.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stats/tally.h"

namespace mdx {
namespace {

// A game's headings: tournament, opponent, opponent's rating, opening, colour, result,
// owner's rating and the owner line.
GameHeadings Game(const char* tournament, const char* opponent, const char* opponentRating,
                  const char* opening, const char* colour, const char* result,
                  const char* ownerRating, const char* owner = "Jan Owner") {
  // The headings are found by position: 1 tournament, 2 date, 3 opponent, 4 opponent's rating, 5
  // opening, 6 colour, 7 result, 8 owner's rating. Index 0 stays empty and the date is the same
  // for each game.
  GameHeadings g;
  g.headings = {"",      tournament, "1989-12", opponent,   opponentRating,
                opening, colour,     result,    ownerRating};
  g.ownerName = owner;
  return g;
}

// Everything but the result is fixed, so a case built on this can differ only in how the result is
// judged.
GameHeadings WithResult(const char* result) {
  return Game("Club", "Smith", "1800", "Ruy Lopez", "White", result, "1800");
}

// The longest numeric start counts and the rest is ignored. D marks an exponent just as E does, so
// "1.5d2" is 150, while an exponent without digits is dropped and "1e" is 1. Text without a number
// gives 0, and a number too large gives infinity instead of an error.
TEST(Criteria, LeadingNumberAsValReadsIt) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"1800", 1800},
      {"  1650 (est.)", 1650},
      {"-5", -5},
      {"+7", 7},
      {"1.5E3", 1500},
      {"1.5d2", 150},
      {"12abc", 12},
      {"1e", 1},
      {"abc", 0},
      {"", 0},
      {".", 0},
      {"-", 0},
      {"1e999", HUGE_VAL},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

// Each case sets one slot. The prefix criteria are given in upper case because only the heading is
// converted; a heading shorter than the criterion, such as "Clu" for "CLUB", does not match.
TEST(Criteria, EachCriterionKeepsAndDrops) {
  struct Case {
    int slot;
    const char* criterion;
    GameHeadings game;
    bool kept;
  } cases[] = {
      // Result: unfinished games only when asked for; otherwise the exact text.
      {kSlotScore, "", WithResult("?"), false},
      {kSlotScore, "", WithResult("Win"), true},
      {kSlotScore, "", WithResult("Adjourned"), true},
      {kSlotScore, "All", WithResult("?"), true},
      {kSlotScore, "?", WithResult("?"), true},
      {kSlotScore, "?", WithResult("Win"), false},
      {kSlotScore, "Win", WithResult("Draw"), false},
      {kSlotScore, "Win", WithResult("win"), false},
      // The prefix criteria compare the heading in upper case.
      {kSlotTournament, "CLUB", Game("Club championship", "", "", "", "", "Win", ""), true},
      {kSlotTournament, "CLUB", Game("CLUB 1989", "", "", "", "", "Win", ""), true},
      {kSlotTournament, "CLUB", Game("The club", "", "", "", "", "Win", ""), false},
      {kSlotTournament, "CLUB", Game("Clu", "", "", "", "", "Win", ""), false},
      {kSlotOpening, "RUY", Game("", "", "", "Ruy Lopez", "", "Win", ""), true},
      {kSlotOpening, "RUY", Game("", "", "", "Caro-Kann", "", "Win", ""), false},
      {kSlotOpponent, "SMI", Game("", "Smith", "", "", "", "Win", ""), true},
      {kSlotOpponent, "SMI", Game("", "Jones", "", "", "", "Win", ""), false},
      {kSlotOwner, "JAN", Game("", "", "", "", "", "Win", "", "Jan Owner"), true},
      {kSlotOwner, "JAN", Game("", "", "", "", "", "Win", "", "Piet"), false},
      // The colour exactly.
      {kSlotColor, "White", Game("", "", "", "", "White", "Win", ""), true},
      {kSlotColor, "White", Game("", "", "", "", "white", "Win", ""), false},
      {kSlotColor, "Black", Game("", "", "", "", "White", "Win", ""), false},
  };
  for (const Case& c : cases) {
    Selection s;
    // An empty score criterion is itself a filter that drops "?" games. "All" switches it off so
    // that the slot under test decides alone; the score cases keep the empty default.
    if (c.slot != kSlotScore) s.criteria[kSlotScore] = "All";
    s.criteria[static_cast<size_t>(c.slot)] = c.criterion;
    EXPECT_EQ(PassesCriteria(s, c.game), c.kept)
        << "slot " << c.slot << " " << c.criterion << " / " << c.game.headings[1]
        << c.game.headings[3] << c.game.headings[5] << c.game.headings[6] << c.game.headings[7]
        << c.game.ownerName;
  }
}

// The limits are three low and high pairs: the owner's rating, the opponent's rating and the
// difference between them. With 1800 against 1650 the difference is 150, which passes 100 to 9999
// and fails 0 to 100. Cut to 16 bits, 99999 would become -31073 and -40000 would become 25536,
// both inside the widest range, so those two cases catch a narrowing. Of the halves, 1800.5 rounds
// to 1800 and passes a limit of 1800, but 1801.5 rounds to 1802 and fails 1801.
TEST(Criteria, RatingsRangesDifferencesAndDirection) {
  struct Case {
    const char* direction;
    RatingLimits limits;
    const char* owner;
    const char* opponent;
    bool kept;
  } cases[] = {
      {"Lower", {0, 9999, 0, 9999, 100, 9999}, "1800", "1650", true},
      {"Lower", {0, 9999, 0, 9999, 100, 9999}, "1800", "1750", false},  // 50 apart
      {"Lower", {0, 9999, 0, 9999, 100, 9999}, "1800", "1900", false},  // opponent higher
      {"Higher", {0, 9999, 0, 9999, 0, 9999}, "1800", "1900", true},
      {"Higher", {0, 9999, 0, 9999, 0, 9999}, "1800", "1650", false},
      {"Higher", {0, 9999, 0, 9999, 0, 9999}, "1800", "1800", true},  // equal passes both
      {"Lower", {0, 9999, 0, 9999, 0, 9999}, "1800", "1800", true},
      // "All" still applies the ranges and the difference limits.
      {"All", {1500, 1700, 0, 9999, 0, 9999}, "1800", "1650", false},
      {"All", {0, 9999, 1700, 2000, 0, 9999}, "1800", "1650", false},
      {"All", {0, 9999, 0, 9999, 0, 100}, "1800", "1650", false},
      {"All", {0, 9999, 0, 9999, 0, 9999}, "1800", "1650", true},
      // A heading without a number is 0; a number of any size never wraps into range.
      {"All", {0, 9999, 0, 9999, 0, 9999}, "unrated", "-", true},
      {"All", {-32768, 32767, -32768, 32767, 0, 0}, "99999", "99999", false},
      {"All", {-32768, 32767, -32768, 32767, 0, 0}, "-40000", "-40000", false},
      // Rounded halves to even.
      {"All", {0, 1800, 0, 9999, 0, 9999}, "1800.5", "0", true},
      {"All", {0, 1801, 0, 9999, 0, 9999}, "1801.5", "0", false},
  };
  for (const Case& c : cases) {
    Selection s;
    // Again "All", so that a dropped game can only be due to the ratings.
    s.criteria[kSlotScore] = "All";
    s.criteria[kSlotRatings] = c.direction;
    s.ratings = c.limits;
    const GameHeadings game = Game("", "", c.opponent, "", "White", "Win", c.owner);
    EXPECT_EQ(PassesCriteria(s, game), c.kept)
        << c.direction << " " << c.owner << " " << c.opponent;
  }
  // The limits count only while the ratings slot is set.
  Selection off;
  // Each of these limits would drop the game: both ratings are above 1000 and they lie 100 apart
  // where 0 is allowed.
  off.ratings = {0, 1000, 0, 1000, 0, 0};
  EXPECT_TRUE(PassesCriteria(off, Game("", "", "1900", "", "White", "Win", "1800")));
}

// An opening's code is its first three characters in upper case, so "Ruy Lopez", "RUY LOPEZ,
// closed" and "ruy" share one row. Rows stand in the order their codes first appear. Counts go by
// side, White first, then by win, draw, loss and active. Only the exact text "White" counts as
// White, and both "Adjourned" and "?" count as active.
TEST(Tally, CodesSidesAndOutcomes) {
  Tally tally;
  tally.count(Game("", "", "", "Ruy Lopez", "White", "Win", ""));
  tally.count(Game("", "", "", "", "White", "Draw", ""));  // an empty opening: a code too
  tally.count(Game("", "", "", "RUY LOPEZ, closed", "Black", "Loss", ""));
  tally.count(Game("", "", "", "Caro-Kann", "white", "Adjourned", ""));  // Black, active
  tally.count(Game("", "", "", "ruy", "Black", "?", ""));
  tally.count(Game("", "", "", "", "Black", "Win", ""));
  tally.count(Game("", "", "", "Sicilian", "White", "Win", ""));
  // The row count is asserted first because the checks below index the rows directly.
  ASSERT_EQ(tally.openings().size(), 4u);
  const std::vector<OpeningRow>& rows = tally.openings();
  EXPECT_EQ(rows[0].code, "RUY");
  EXPECT_EQ(rows[0].counts, (ResultCounts{{{1, 0, 0, 0}, {0, 0, 1, 1}}}));
  EXPECT_EQ(rows[1].code, "");
  EXPECT_EQ(rows[1].counts, (ResultCounts{{{0, 1, 0, 0}, {1, 0, 0, 0}}}));
  EXPECT_EQ(rows[2].code, "CAR");
  EXPECT_EQ(rows[2].counts, (ResultCounts{{{0, 0, 0, 0}, {0, 0, 0, 1}}}));
  EXPECT_EQ(rows[3].code, "SIC");
  // The totals add up the rows: White's two wins come from RUY and SIC, and Black's two active
  // games from RUY and CAR.
  EXPECT_EQ(tally.totals(), (ResultCounts{{{2, 1, 0, 0}, {1, 0, 1, 2}}}));
  EXPECT_EQ(tally.games(), 7);
}

TEST(Tally, EveryCodeGetsItsRowPastTwoHundred) {
  Tally tally;
  for (int i = 0; i < 250; ++i) {
    // The second and third letters count in base 26, which makes 250 different codes. The "x" lies
    // past the three characters of the code. The last game, 249 = 9 * 26 + 15, gets J and P and so
    // "AJP".
    const std::string opening = {'A', static_cast<char>('A' + i / 26),
                                 static_cast<char>('A' + i % 26), 'x'};
    tally.count(Game("", "", "", opening.c_str(), "White", "Win", ""));
  }
  ASSERT_EQ(tally.openings().size(), 250u);
  EXPECT_EQ(tally.openings()[249].code, "AJP");
  // One win in the last row shows that late codes are neither merged into an earlier row nor lost.
  EXPECT_EQ(tally.openings().back().counts[0][0], 1);
  EXPECT_EQ(tally.games(), 250);
}

}  // namespace
}  // namespace mdx
