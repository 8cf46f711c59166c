#pragma once
// The counts of one search: for each opening code, in the order the codes first appear,
// and in total, the games by the owner's colour and by result.

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/game_headings.h"

namespace mdx {

enum class Side { White, Black };
enum class Outcome { Win, Draw, Loss, Active };

// Games of one colour by result, then the other colour: [side][outcome].
using ResultCounts = std::array<std::array<long, 4>, 2>;

struct OpeningRow {
  std::string code;  // the first three characters of heading 5, upper case; may be empty
  ResultCounts counts{};
};

class Tally {
 public:
  // Counts a kept game under its opening code (a new code gets the next row; an empty
  // heading 5 is a code of its own), its side (White when heading 6 is "White", else
  // Black) and its outcome ("Win", "Draw", "Loss"; anything else is active).
  void count(const GameHeadings& game);

  const std::vector<OpeningRow>& openings() const { return openings_; }
  const ResultCounts& totals() const { return totals_; }
  long games() const;

 private:
  std::vector<OpeningRow> openings_;  // the OpeningTable with the ResultCounts of each code
  std::unordered_map<std::string, size_t> rowOf_;
  ResultCounts totals_{};  // the ResultTotals
};

// The opening code of a heading 5, and the side and outcome of a game, as counted.
std::string OpeningCode(const std::string& opening);
Side SideOf(const GameHeadings& game);
Outcome OutcomeOf(const GameHeadings& game);

}  // namespace mdx
