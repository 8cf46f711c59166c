#pragma once
// The position: 64 square codes, nothing else (no castling rights, no en passant square).
//
// Square index (rank - 1) * 8 + file, a1 = 1, h1 = 8, a8 = 57, h8 = 64. A square code is one
// character: '0' empty, '1'..'6' White pawn, rook, knight, bishop, queen, king, '7'..'<' the
// Black ones; its value is the character code minus 48.

#include <array>
#include <string>
#include <string_view>

#include "rules/contract.h"

namespace mdx {

using SquareCode = char;

inline constexpr SquareCode kEmpty = '0';

// Index of (rank, file), both 1..8. Fields of 0 (a square not found in a text) give an index
// off the board, which is never used to read it.
constexpr int SquareIndex(int rank, int file) { return (rank - 1) * 8 + file; }
// Rank and file of an index 1..64.
constexpr int RankOf(int index) {
  MDX_RULES_EXPECT(index >= 1 && index <= 64);
  return (index + 7) / 8;
}
constexpr int FileOf(int index) { return index - 8 * RankOf(index) + 8; }
// Value of a code: 0 empty, 1..6 White, 7..12 Black.
constexpr int CodeValue(SquareCode code) { return static_cast<unsigned char>(code) - 48; }
constexpr SquareCode CodeOf(int value) { return static_cast<SquareCode>(value + 48); }

class Board {
 public:
  Board() { squares_.fill(kEmpty); }

  static constexpr bool IsIndex(int index) { return index >= 1 && index <= 64; }
  static constexpr bool IsSquare(int rank, int file) {
    return rank >= 1 && rank <= 8 && file >= 1 && file <= 8;
  }

  // Squares by index 1..64.
  SquareCode& operator[](int index) {
    MDX_RULES_EXPECT(IsIndex(index));
    return squares_[static_cast<size_t>(index - 1)];
  }
  SquareCode operator[](int index) const {
    MDX_RULES_EXPECT(IsIndex(index));
    return squares_[static_cast<size_t>(index - 1)];
  }
  // The square (rank, file), both 1..8 (checked apart: (2, 0) would be h1's index).
  SquareCode at(int rank, int file) const {
    MDX_RULES_EXPECT(IsSquare(rank, file));
    return (*this)[SquareIndex(rank, file)];
  }

  bool operator==(const Board&) const = default;

 private:
  std::array<SquareCode, 64> squares_;
};

// The standard start position.
void SetStartPosition(Board& board);
// The 64 codes of squares 1..64 in one text.
std::string BoardToString(const Board& board);
// Fills the board from a board string; a shorter text leaves the remaining squares empty,
// characters past 64 are ignored.
void BoardFromString(Board& board, std::string_view text);

}  // namespace mdx
