// FEN in and out.

#include "rules/fen.h"

#include <gtest/gtest.h>

namespace mdx {
namespace {

// Passes FEN texts through ParseFen and, where a position comes back, through FenOf. A complete
// text must return unchanged, a short or inconsistent one in normal form, and a malformed one must
// leave the optional position empty.
TEST(Fen, ReadsAndWritesTheSameText) {
  for (const char* fen : {
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
           "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b Kq - 12 40",
           "rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3",
           "8/8/8/8/8/8/8/8 w - - 0 1",
       }) {
    const FenRead read = ParseFen(fen);
    ASSERT_TRUE(read.position.has_value()) << fen << ": " << read.error;
    EXPECT_EQ(FenOf(*read.position), fen);
  }
}

TEST(Fen, FillsInWhatIsLeftOffAndDropsWhatCannotHold) {
  const struct {
    const char* in;
    // Missing fields come back as "- - 0 1", and move number 0 becomes 1. The e3 square stays when
    // White has a pawn on e4 and Black is to move, even with no Black pawn placed to take it.
    const char* out;
  } cases[] = {
      {"  4k3/8/8/8/8/8/8/4K3   b  ", "4k3/8/8/8/8/8/8/4K3 b - - 0 1"},
      // Castling rights whose king or rook is not at home.
      {"4k2r/8/8/8/8/8/8/R3K3 w KQkq - 0 1", "4k2r/8/8/8/8/8/8/R3K3 w Qk - 0 1"},
      // An en passant square no double step can have left.
      {"4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1", "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1"},
      {"4k3/8/8/8/8/4P3/8/4K3 b - e3 0 1", "4k3/8/8/8/8/4P3/8/4K3 b - - 0 1"},
      {"4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1", "4k3/8/8/8/4P3/8/8/4K3 w - - 0 1"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 0", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
  };
  for (const auto& c : cases) {
    const FenRead read = ParseFen(c.in);
    ASSERT_TRUE(read.position.has_value()) << c.in << ": " << read.error;
    EXPECT_EQ(FenOf(*read.position), c.out) << c.in;
  }
}

TEST(Fen, RefusesWhatIsNoPosition) {
  // Placement and side to move are the least a text needs. The bad boards include seven ranks,
  // nine ranks, and a last rank of 9 (4+1+4) or 7 (4+1+2) squares.
  for (const char* fen : {
           "",
           "4k3/8/8/8/8/8/8/4K3",
           "4k3/8/8/8/8/8/8/4K3 x",
           "4k3/8/8/8/8/8/4K3 w",
           "4k3/8/8/8/8/8/8/4K4 w",
           "4k3/8/8/8/8/8/8/4K2 w",
           "4k3/8/8/8/8/8/8/4X3 w",
           "4k3/8/8/8/8/8/8/4K3 w KX",
           "4k3/8/8/8/8/8/8/4K3 w - e9",
           "4k3/8/8/8/8/8/8/4K3 w - - x 1",
           "4k3/8/8/8/8/8/8/4K3 w - - 0 1 7",
           "4k3/8/8/8/8/8/8/4K3/8 w",
       })
    EXPECT_FALSE(ParseFen(fen).position.has_value()) << fen;
}

}  // namespace
}  // namespace mdx
