/*
 * Edits the selection that a search reads: specifier bits, criterion texts, name pattern and
 * rating limits. Pattern changes go through one writer that first ensures eight characters and
 * then overwrites one half, so opponent and date can be set in either order. A toggle in either
 * direction clears the specifier's slot or pattern part, so a new value must be stored after it.
 */
#include "stats/selection.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace mdx {

namespace {

constexpr size_t kPatternLength = 8;
constexpr size_t kPartLength = 4;
constexpr std::string_view kNotInPattern = "/\\.:";

// Makes the pattern 8 characters at least: a "*" within them stands for "?" to the 8th.
void MakeEightCharacters(std::string& pattern) {
  const size_t star = pattern.find('*');
  if (star != std::string::npos && star < kPatternLength) pattern.resize(star);
  if (pattern.size() < kPatternLength) pattern.resize(kPatternLength, '?');
}

void WritePart(std::string& pattern, size_t at, std::string_view part) {
  MakeEightCharacters(pattern);
  for (size_t i = 0; i < part.size() && i < kPartLength; ++i) {
    const char c = part[i];
    pattern[at + i] = kNotInPattern.find(c) == std::string_view::npos ? c : '?';
  }
}

}  // namespace

void AssembleAll(Selection& selection) {
  selection.specifierMask = 0;
  for (std::string& criterion : selection.criteria) criterion.clear();
  selection.namePattern = "????????";
}

bool ToggleSpecifier(Selection& selection, SpecifierBit bit) {
  // Date has no entry because it lives only in the pattern, while Player has both a slot and a
  // pattern part.
  static constexpr std::pair<SpecifierBit, int> kSlots[] = {
      {kSpecTournament, kSlotTournament}, {kSpecScore, kSlotScore},
      {kSpecOpening, kSlotOpening},       {kSpecColor, kSlotColor},
      {kSpecPlayer, kSlotOpponent},       {kSpecRatings, kSlotRatings},
      {kSpecOwner, kSlotOwner},
  };
  // Expects a single bit, since a combination would match no slot. Mask 5 with bit 4 becomes 1 and
  // the result is false; a second call restores 5 and gives true.
  selection.specifierMask ^= bit;
  for (const auto& [specifier, slot] : kSlots) {
    if (specifier == bit) selection.criteria[static_cast<size_t>(slot)].clear();
  }
  if (bit == kSpecPlayer) WritePart(selection.namePattern, 0, "????");
  if (bit == kSpecDate) WritePart(selection.namePattern, kPartLength, "????");
  return (selection.specifierMask & bit) != 0;
}

void SetOpponentPattern(std::string& pattern, std::string_view text) {
  WritePart(pattern, 0, text);
}

void SetDatePattern(std::string& pattern, std::string_view text) {
  // The four leading "?" guarantee enough characters for the substr. "1989-12" becomes 11
  // characters, and the last four start at index 7. All four places are written, so nothing of an
  // earlier date remains.
  const std::string aligned = "????" + std::string(text);
  WritePart(pattern, kPartLength, std::string_view(aligned).substr(aligned.size() - kPartLength));
}

// The range tests of a search need low before high: left as 2000 to 1500, a pair would match no
// game.
void OrderRatingLimits(RatingLimits& limits) {
  if (limits.ownerBase > limits.ownerCeiling) std::swap(limits.ownerBase, limits.ownerCeiling);
  if (limits.opponentBase > limits.opponentCeiling)
    std::swap(limits.opponentBase, limits.opponentCeiling);
  if (limits.minDifference > limits.maxDifference)
    std::swap(limits.minDifference, limits.maxDifference);
}

std::string RatingsLine(const std::string& owner, const Selection& selection) {
  const RatingLimits& r = selection.ratings;
  return owner + numberText(r.ownerBase) + " to " + numberText(r.ownerCeiling) + " / Opponent " +
         numberText(r.opponentBase) + " to " + numberText(r.opponentCeiling) + " " +
         selection.criteria[kSlotRatings] + " from " + numberText(r.minDifference) + " to " +
         numberText(r.maxDifference);
}

}  // namespace mdx
