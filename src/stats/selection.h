#pragma once
// The selection the statistics assembler builds and a search uses: the specifiers that
// are on, their criterion texts, the file-name pattern and the rating limits. It lives
// for one call of the assembler and survives the searches made in it.

#include <array>
#include <string>
#include <string_view>

namespace mdx {

// The bits of the SpecifierMask, one a specifier.
enum SpecifierBit : int {
  kSpecTournament = 1,
  kSpecScore = 2,
  kSpecOpening = 4,
  kSpecColor = 8,
  kSpecPlayer = 16,
  kSpecDate = 32,
  kSpecRatings = 64,
  kSpecOwner = 128,
};

// The slots of the SearchCriteria (1..10; 0 and 8..10 are never set). An empty slot
// restricts nothing.
inline constexpr int kSlotTournament = 1;  // upper case; heading 1 begins with it
inline constexpr int kSlotScore = 2;       // "Win", "Loss", "Draw", "?" or "All"
inline constexpr int kSlotOpening = 3;     // upper case; heading 5 begins with it
inline constexpr int kSlotColor = 4;       // "White" or "Black", heading 6 exactly
inline constexpr int kSlotRatings = 5;     // "All", "Higher" or "Lower"
inline constexpr int kSlotOpponent = 6;    // upper case; heading 3 begins with it
inline constexpr int kSlotOwner = 7;       // upper case; the owner line begins with it
using SearchCriteria = std::array<std::string, 11>;

// The rating limits, each a 16-bit integer; they keep their values for the whole call of
// the assembler and count only while the ratings slot is set.
struct RatingLimits {
  int ownerBase = 0;
  int ownerCeiling = 9999;
  int opponentBase = 0;
  int opponentCeiling = 9999;
  int minDifference = 0;
  int maxDifference = 9999;
  bool operator==(const RatingLimits&) const = default;
};

struct Selection {
  int specifierMask = 0;
  SearchCriteria criteria;
  // Characters 1-4 stand for the opponent and 5-8 for the date, as game files are named.
  std::string namePattern = "????????";
  RatingLimits ratings;
};

// Assemble all: no specifier, no criterion, every name; the rating limits stay.
void AssembleAll(Selection& selection);

// Flips the specifier's bit and empties its slot (Player and Date put "????" back into
// their four characters of the pattern). True when the specifier is now on.
bool ToggleSpecifier(Selection& selection, SpecifierBit bit);

// The opponent's text (upper case) in characters 1-4 of the pattern: its first four
// characters, a shorter text only as many as it has. The date's text in characters 5-8:
// the last four of "????" + text, so that the date as a game file stores it ("1989-12")
// gives the characters its file name carries ("9-12"), and 89 gives ??89. A pattern
// shorter than 8 characters (from the picker) is made 8 first: a "*" stands for "?" up to
// the 8th character, then "?" pads. A character that would split the pattern or that a
// file name never holds ("/", "\", ".", ":") becomes "?".
void SetOpponentPattern(std::string& pattern, std::string_view text);
void SetDatePattern(std::string& pattern, std::string_view text);

// Puts each pair in order: a base above its ceiling, or a minimum difference above the
// maximum, changes places with it.
void OrderRatingLimits(RatingLimits& limits);

// The ratings line of the confirmation and the report: the owner, the six limits as
// number texts and the ratings slot.
std::string RatingsLine(const std::string& owner, const Selection& selection);

// The criteria shown before a search and listed in the report, in this order, each with
// its label and the place the confirmation shows it.
struct CriterionLine {
  int slot;
  const char* label;
  int row, column;
};
inline constexpr std::array<CriterionLine, 6> kCriterionLines = {{
    {kSlotTournament, "Tournament = ", 21, 1},
    {kSlotScore, "Results = ", 21, 60},
    {kSlotOpening, "Opening = ", 22, 1},
    {kSlotColor, "Color = ", 22, 60},
    {kSlotOpponent, "Opponent = ", 23, 1},
    {kSlotOwner, "Owner = ", 23, 40},
}};

}  // namespace mdx
