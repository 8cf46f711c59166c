#include "positions/position_key.h"

#include <array>

namespace mdx {

namespace {

// The random numbers of the key, from a fixed seed: the keys are stored in the cache, so
// they never change without a new cache version.
struct KeyTable {
  std::array<std::array<uint64_t, 64>, 12> pieces{};  // by code value 1..12, square 1..64
  std::array<uint64_t, 16> castling{};
  std::array<uint64_t, 8> enPassantFile{};
  uint64_t blackToMove = 0;
};

constexpr uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

constexpr KeyTable MakeKeyTable() {
  KeyTable table;
  uint64_t state = 0x4D44585F504F5331ULL;
  for (auto& piece : table.pieces)
    for (uint64_t& square : piece) square = SplitMix64(state);
  // No rights at all keeps the key of the board alone.
  for (size_t i = 1; i < table.castling.size(); ++i) table.castling[i] = SplitMix64(state);
  for (uint64_t& file : table.enPassantFile) file = SplitMix64(state);
  table.blackToMove = SplitMix64(state);
  return table;
}

constexpr KeyTable kKeys = MakeKeyTable();

}  // namespace

int EnPassantInPlay(const Position& position) {
  const int square = position.enPassant;
  if (!Board::IsIndex(square)) return 0;
  const int side = position.sideToMove;
  // The pawns that could take: on the rank the double-stepped pawn stands on, beside it.
  const int behind = side == 0 ? square - 8 : square + 8;
  if (!Board::IsIndex(behind)) return 0;
  const SquareCode pawn = PieceCode(side, kPawn);
  for (const int step : {-1, 1}) {
    const int file = FileOf(behind) + step;
    if (file < 1 || file > 8) continue;
    const int from = behind + step;
    if (position.board[from] == pawn && IsLegal(position, ChessMove{from, square, 0}))
      return square;
  }
  return 0;
}

uint64_t PositionKey(const Position& position) {
  uint64_t key = 0;
  for (int square = 1; square <= 64; ++square) {
    const int value = CodeValue(position.board[square]);
    if (value >= 1 && value <= 12)
      key ^= kKeys.pieces[static_cast<size_t>(value - 1)][static_cast<size_t>(square - 1)];
  }
  key ^= kKeys.castling[position.castling & 15U];
  if (const int square = EnPassantInPlay(position); square != 0)
    key ^= kKeys.enPassantFile[static_cast<size_t>(FileOf(square) - 1)];
  if (position.sideToMove != 0) key ^= kKeys.blackToMove;
  return key;
}

}  // namespace mdx
