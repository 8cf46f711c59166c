/*
 * Files a counted game under its opening code, side and outcome, raising the same cell in the
 * code's row and in the totals, so that the totals stay the sum of the rows.
 */
#include "stats/tally.h"

#include "base/text.h"

namespace mdx {

namespace {

constexpr size_t kCodeLength = 3;

}  // namespace

std::string OpeningCode(const std::string& opening) {
  return upperCase(std::string_view(opening).substr(0, kCodeLength));
}

Side SideOf(const GameHeadings& game) {
  return game.headings[6] == "White" ? Side::White : Side::Black;
}

Outcome OutcomeOf(const GameHeadings& game) {
  const std::string& result = game.headings[7];
  if (result == "Win") return Outcome::Win;
  if (result == "Draw") return Outcome::Draw;
  if (result == "Loss") return Outcome::Loss;
  return Outcome::Active;
}

void Tally::count(const GameHeadings& game) {
  std::string code = OpeningCode(game.headings[5]);
  // The index is the row count before the push, so the first code gets 0. The map copies the key,
  // which leaves code intact to be moved into the new row.
  auto [it, isNew] = rowOf_.try_emplace(code, openings_.size());
  if (isNew) openings_.push_back({std::move(code), {}});
  const auto side = static_cast<size_t>(SideOf(game));
  const auto outcome = static_cast<size_t>(OutcomeOf(game));
  ++openings_[it->second].counts[side][outcome];
  ++totals_[side][outcome];
}

long Tally::games() const {
  long sum = 0;
  for (const auto& side : totals_)
    for (long n : side) sum += n;
  return sum;
}

}  // namespace mdx
