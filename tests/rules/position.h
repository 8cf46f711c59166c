#pragma once
// Positions for the rules tests, written as pieces on squares: "Ke1 Ra1 Pe2 ke8 pd5", upper
// case White, lower case Black.

#include <sstream>
#include <string>
#include <string_view>

#include "rules/board.h"

namespace mdx::testing {

inline Board Position(std::string_view pieces) {
  static constexpr std::string_view kLetters = "PRNBQKprnbqk";
  Board board;
  std::istringstream in{std::string(pieces)};
  for (std::string word; in >> word;) {
    const size_t kind = kLetters.find(word[0]);
    if (word.size() != 3 || kind == std::string_view::npos) throw std::invalid_argument(word);
    board[SquareIndex(word[2] - '0', word[1] - 'a' + 1)] = CodeOf(static_cast<int>(kind) + 1);
  }
  return board;
}

inline Board StartPosition() {
  Board board;
  SetStartPosition(board);
  return board;
}

// The code on a square given by name ("e4").
inline SquareCode At(const Board& board, std::string_view square) {
  return board.at(square[1] - '0', square[0] - 'a' + 1);
}

}  // namespace mdx::testing
