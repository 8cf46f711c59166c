/*
 * Decides whether a search keeps one game by testing its headings and owner line against the
 * selection's slots. The tests run in a fixed order and the first failure ends them, so ratings
 * are parsed only for games that passed the text tests. Rating headings are plain text and go
 * through a number reader before the range tests. Neither the selection nor the game is changed.
 */
#include "stats/criteria.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/text.h"

namespace mdx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The heading in upper case begins with the criterion.
bool BeginsWith(std::string_view heading, const std::string& criterion) {
  // Only the heading is raised to upper case, so the criterion must be stored in upper case
  // already.
  return heading.size() >= criterion.size() &&
         upperCase(heading.substr(0, criterion.size())) == criterion;
}

double Rating(std::string_view heading) { return std::nearbyint(LeadingNumber(heading)); }

bool Within(double value, int low, int high) { return value >= low && value <= high; }

bool PassesRatings(const Selection& selection, const GameHeadings& game) {
  const RatingLimits& limits = selection.ratings;
  const double owner = Rating(game.headings[8]);
  const double opponent = Rating(game.headings[4]);
  // A heading without a number reads as 0, so such a game passes only while the range includes 0.
  if (!Within(owner, limits.ownerBase, limits.ownerCeiling)) return false;
  if (!Within(opponent, limits.opponentBase, limits.opponentCeiling)) return false;
  if (!Within(std::fabs(opponent - owner), limits.minDifference, limits.maxDifference))
    return false;
  const std::string& direction = selection.criteria[kSlotRatings];
  // Equal ratings pass both directions, and "All" meets neither test. With owner 1500 and opponent
  // 1600, "Lower" drops the game and "Higher" keeps it.
  if (direction == "Lower" && owner < opponent) return false;
  if (direction == "Higher" && owner > opponent) return false;
  return true;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // The sign is kept apart and applied at the end, because from_chars refuses a leading "+".
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string number;
  size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) number += text[i];
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) number += text[i];
  }
  // A lone sign or point ends here, before from_chars is given text it cannot parse.
  if (digits == 0) return 0;
  if (i < text.size() && (upperChar(text[i]) == 'E' || upperChar(text[i]) == 'D')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    const size_t start = j;
    for (; j < text.size() && IsDigit(text[j]); ++j) exponent += text[j];
    // The exponent counts only if it has a digit, so "12E" reads as 12. D is rewritten as e:
    // "1.5D2" becomes "1.5e2", which is 150.
    if (j > start) number += exponent;
  }
  // from_chars, unlike strtod, takes "." whatever the locale says.
  double value = 0;
  const std::from_chars_result read =
      std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars leaves the value untouched when it is out of range, so the result is chosen here:
  // "1E999" gives HUGE_VAL and "1E-999" gives 0.
  if (read.ec == std::errc::result_out_of_range)
    value = number.find("e-") == std::string::npos ? HUGE_VAL : 0.0;
  return negative ? -value : value;
}

bool PassesCriteria(const Selection& selection, const GameHeadings& game) {
  const SearchCriteria& c = selection.criteria;
  const auto& h = game.headings;
  const std::string& score = c[kSlotScore];
  // This is the one slot that still rejects games when it is empty.
  if (score.empty() ? h[7] == "?" : score != "All" && h[7] != score) return false;
  if (!c[kSlotTournament].empty() && !BeginsWith(h[1], c[kSlotTournament])) return false;
  if (!c[kSlotOpening].empty() && !BeginsWith(h[5], c[kSlotOpening])) return false;
  if (!c[kSlotColor].empty() && h[6] != c[kSlotColor]) return false;
  if (!c[kSlotOpponent].empty() && !BeginsWith(h[3], c[kSlotOpponent])) return false;
  if (!c[kSlotOwner].empty() && !BeginsWith(game.ownerName, c[kSlotOwner])) return false;
  if (!c[kSlotRatings].empty() && !PassesRatings(selection, game)) return false;
  return true;
}

}  // namespace mdx
