#pragma once
// The table of opening names built from the data set's text: lines of ECO code, name and
// moves ("1. e4 e5 2. Nf3"), separated by tabs, after a heading line "eco	name	pgn".
// Each line is played through the rules to its final position; where several lines reach
// one position, the position keeps the name of the shortest of them (the data set's own
// rule), and of equally short ones the first in the order read.

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "openings/opening_names.h"

namespace mdx {

// The data set cannot be read or holds a line that is no opening; the message names the
// file, the line and what is wrong.
class OpeningDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OpeningTable : public OpeningNames {
 public:
  // Adds the lines of one file's text; source names the file in messages. Throws
  // OpeningDataError for a line that cannot be read or whose moves cannot be played.
  void add(std::string_view text, const std::string& source);
  // Adds the names of a table made of the files after this one's, as add() would have
  // (read on a thread of its own, the files come together in their order).
  void merge(OpeningTable&& later);

  const Opening* ofPosition(const Position& position) const override;
  // The number of named positions.
  size_t size() const { return byPosition_.size(); }

 private:
  std::vector<Opening> openings_;
  std::unordered_map<PositionKey, size_t, PositionKeyHash> byPosition_;
};

// The final position of a line of moves in SAN with move numbers ("1. e4 e5 2. Nf3"),
// from the standard start; the error says which move could not be played.
struct LinePosition {
  Position position;
  int plies = 0;
  std::string error;  // empty when the line was played
};
LinePosition PlayLine(std::string_view moves);

}  // namespace mdx
