// The key of a position: what makes two positions the same, and what tells them apart.

#include "positions/position_key.h"

#include <gtest/gtest.h>

#include "rules/fen.h"

namespace mdx {
namespace {

uint64_t KeyOf(const std::string& fen) {
  const FenRead read = ParseFen(fen);
  EXPECT_TRUE(read.position) << fen << ": " << read.error;
  return read.position ? PositionKey(*read.position) : 0;
}

TEST(PositionKey, TheStateBesideTheBoardCountsOnlyWhereItCanBeUsed) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      // The counters are no part of a position.
      {"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2",
       "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 7 30", true},
      // A double step that no pawn can take leaves the position it would be without it.
      {"rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
       "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", true},
      // A pawn beside it that may take makes another position.
      {"rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3",
       "rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq - 0 3", false},
      {"rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3",
       "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3", false},
      // ... unless taking would leave its king in check (the pawn is pinned).
      {"8/8/8/K2pP2r/8/8/8/7k w - d6 0 1", "8/8/8/K2pP2r/8/8/8/7k w - - 0 1", true},
      // Castling rights, each one, and the side to move.
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R w KQk - 0 1", false},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", false},
      {"r3k2r/8/8/8/8/8/8/R3K2R w kq - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R w KQ - 0 1", false},
      {"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1", "r3k2r/8/8/8/8/8/8/R3K2R b - - 0 1", false},
      // A piece on another square.
      {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", "4k3/8/8/8/8/8/8/4K1R1 w - - 0 1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyOf(c.a) == KeyOf(c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace mdx
