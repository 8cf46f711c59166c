// The selection's data: the specifiers' bits and slots, the name pattern that Player and
// Date write into, the rating limits put in order and the ratings line.

#include "stats/selection.h"

#include <gtest/gtest.h>

namespace mdx {
namespace {

TEST(Selection, PlayerAndDateWriteIntoThePattern) {
  struct Case {
    const char* pattern;
    bool date;  // else the opponent
    const char* text;
    const char* result;
  } cases[] = {
      {"????????", false, "SMITH", "SMIT????"},
      {"????????", false, "LI", "LI??????"},      // a short text writes only its characters
      {"SMIT????", true, "89", "SMIT??89"},       // right-aligned in "????"
      {"????????", true, "1989-12", "????9-12"},  // the last four, as file names carry them
      {"????????", true, "", "????????"},
      // A separator would move the search elsewhere, a dot split the name: "?" instead.
      {"????????", true, "12/05/89", "????5?89"},
      {"????????", false, "A\\B.C", "A?B?????"},
      {"????????", true, "12.05.89", "????5?89"},
      // A pattern from the picker shorter than 8 characters is made 8 first.
      {"AB*", true, "89", "AB????89"},
      {"*", false, "SM", "SM??????"},
      {"ABC", true, "1989", "ABC?1989"},
      {"CLUBCHAMPIONSHIP", false, "SMIT", "SMITCHAMPIONSHIP"},
  };
  for (const Case& c : cases) {
    std::string pattern = c.pattern;
    if (c.date) {
      SetDatePattern(pattern, c.text);
    } else {
      SetOpponentPattern(pattern, c.text);
    }
    EXPECT_EQ(pattern, c.result) << c.pattern << " " << c.text;
  }
}

TEST(Selection, TogglingEmptiesTheSlotAndAssembleAllKeepsTheRatings) {
  Selection s;
  EXPECT_TRUE(ToggleSpecifier(s, kSpecScore));
  s.criteria[kSlotScore] = "Win";
  EXPECT_TRUE(ToggleSpecifier(s, kSpecPlayer));
  s.criteria[kSlotOpponent] = "SMITH";
  SetOpponentPattern(s.namePattern, "SMITH");
  EXPECT_TRUE(ToggleSpecifier(s, kSpecDate));
  SetDatePattern(s.namePattern, "89");
  EXPECT_EQ(s.specifierMask, 2 + 16 + 32);
  EXPECT_EQ(s.namePattern, "SMIT??89");

  EXPECT_FALSE(ToggleSpecifier(s, kSpecPlayer));  // off: its slot and characters go
  EXPECT_EQ(s.criteria[kSlotOpponent], "");
  EXPECT_EQ(s.namePattern, "??????89");
  EXPECT_FALSE(ToggleSpecifier(s, kSpecScore));
  EXPECT_EQ(s.criteria[kSlotScore], "");
  EXPECT_EQ(s.specifierMask, 32);

  s.ratings.ownerBase = 1500;
  s.criteria[kSlotRatings] = "Lower";
  s.criteria[kSlotTournament] = "CLUB";
  AssembleAll(s);
  EXPECT_EQ(s.specifierMask, 0);
  EXPECT_EQ(s.namePattern, "????????");
  for (const std::string& criterion : s.criteria) EXPECT_EQ(criterion, "");
  EXPECT_EQ(s.ratings.ownerBase, 1500);
}

TEST(Selection, RatingLimitsInOrderAndTheRatingsLine) {
  RatingLimits limits{1800, 1500, 2000, 2000, 300, -50};
  OrderRatingLimits(limits);
  EXPECT_EQ(limits, (RatingLimits{1500, 1800, 2000, 2000, -50, 300}));
  Selection s;
  s.ratings = limits;
  s.criteria[kSlotRatings] = "Higher";
  EXPECT_EQ(RatingsLine("Jan", s),
            "Jan 1500  to  1800  / Opponent  2000  to  2000  Higher from -50  to  300 ");
}

}  // namespace
}  // namespace mdx
