// The full rules of chess beside the editor's: move generation counted against the known
// perft figures, the legality cases where the two sets of rules differ, mate and stalemate.

#include "rules/chess_position.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/fen.h"

namespace mdx {
namespace {

Position At(const std::string& fen) {
  const FenRead read = ParseFen(fen);
  EXPECT_TRUE(read.position.has_value()) << fen << ": " << read.error;
  return read.position.value_or(Position{});
}

int Square(const char* name) { return SquareIndex(name[1] - '0', name[0] - 'a' + 1); }

ChessMove Move(const char* from, const char* to, int promotion = 0) {
  return {Square(from), Square(to), promotion};
}

long Perft(const Position& position, int depth) {
  if (depth == 0) return 1;
  const LegalMoves legal = AllLegalMoves(position);
  if (depth == 1) return legal.size;
  long nodes = 0;
  for (int i = 0; i < legal.size; ++i) {
    Position next = position;
    PlayMove(next, legal.moves[static_cast<size_t>(i)]);
    nodes += Perft(next, depth - 1);
  }
  return nodes;
}

// The published move-path counts of the standard test positions exercise every kind of
// move: castling both ways, en passant (with its discovered checks), promotions.
TEST(ChessPosition, PerftCountsOfTheStandardTestPositions) {
  struct Case {
    const char* fen;
    int depth;
    long nodes;
  } cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197281},
      {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
      {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
      {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
      {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
  };
  for (const Case& c : cases) EXPECT_EQ(Perft(At(c.fen), c.depth), c.nodes) << c.fen;
}

// The quick tests that SAN uses agree with the plain ones on every move two plies deep
// from the test positions (discovered checks, checks by castling, en passant and
// promotion among them).
TEST(ChessPosition, QuickCheckAndReachTestsAgreeWithThePlainOnes) {
  long checks = 0;
  for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                          "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
                          "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                          "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8"}) {
    const Position root = At(fen);
    const LegalMoves first = AllLegalMoves(root);
    for (int i = 0; i < first.size; ++i) {
      Position p = root;
      PlayMove(p, first.moves[static_cast<size_t>(i)]);
      const LegalMoves second = AllLegalMoves(p);
      for (int j = -1; j < second.size; ++j) {
        const Position& at = j < 0 ? root : p;
        const ChessMove m =
            j < 0 ? first.moves[static_cast<size_t>(i)] : second.moves[static_cast<size_t>(j)];
        Position after = at;
        PlayMove(after, m);
        EXPECT_EQ(GivesCheck(at, m, BoardAfter(at, m)), InCheck(after)) << FenOf(at);
        checks += InCheck(after);
        for (int square = 1; square <= 64; ++square) {
          const SquareCode code = at.board[square];
          if (KindOf(code) < kRook || KindOf(code) == kKing) continue;
          const SquareList reaching = PiecesReaching(at.board, m.to, code);
          bool listed = false;
          for (int k = 0; k < reaching.size; ++k)
            listed = listed || reaching.squares[static_cast<size_t>(k)] == square;
          const bool reaches =
              SideOf(code) == at.sideToMove && IsLegal(at, ChessMove{square, m.to, 0});
          if (reaches) {
            EXPECT_TRUE(listed) << FenOf(at) << " " << square << " to " << m.to;
          }
        }
      }
    }
  }
  EXPECT_GT(checks, 100);
}

// Each case is a move the editor's rules would accept, and the rules of chess forbid, or
// the other way round.
TEST(ChessPosition, LegalityWhereTheEditorsRulesAreLenient) {
  struct Case {
    const char* fen;
    ChessMove move;
    bool legal;
    const char* why;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", Move("e1", "g1"), true, "castling with its right"},
      {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", Move("e1", "g1"), false, "the right is gone"},
      {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", Move("e1", "c1"), true, "queen side"},
      {"4k3/8/8/8/8/8/8/R3K3 w K - 0 1", Move("e1", "c1"), false, "only the king side right"},
      {"4k3/8/8/8/8/8/4r3/4K2R w K - 0 1", Move("e1", "g1"), false, "out of check"},
      {"4k3/8/8/8/8/8/5r2/4K2R w K - 0 1", Move("e1", "g1"), false, "through an attacked square"},
      {"4k3/8/8/8/8/8/6r1/4K2R w K - 0 1", Move("e1", "g1"), false, "into check"},
      {"4k3/8/8/8/8/8/7r/4K2R w K - 0 1", Move("e1", "g1"), true, "the rook may be attacked"},
      {"1r2k3/8/8/8/8/8/8/R3K3 w Q - 0 1", Move("e1", "c1"), true, "b1 may be attacked"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", Move("e5", "d6"), true, "en passant after the step"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", Move("e5", "d6"), false, "en passant later on"},
      {"8/8/8/8/k2pP2Q/8/8/4K3 b - e3 0 1", Move("d4", "e3"), false, "en passant that uncovers"},
      {"8/8/8/3k4/8/3K4/8/8 w - - 0 1", Move("d3", "d4"), false, "next to the other king"},
      {"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", Move("e2", "d3"), false, "a pinned bishop"},
      {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", Move("a7", "a8"), false, "a promotion needs a piece"},
      {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", Move("a7", "a8", kKnight), true, "to a knight"},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", Move("h1", "h2", kQueen), false, "no promotion here"},
      {"3qk3/8/8/8/8/8/8/3QK3 w - - 0 1", Move("d1", "d8"), true, "a capture"},
      {"3k4/8/8/8/8/8/8/3QK3 w - - 0 1", Move("d1", "d8"), false, "the king is never taken"},
  };
  for (const Case& c : cases) EXPECT_EQ(IsLegal(At(c.fen), c.move), c.legal) << c.why;
}

TEST(ChessPosition, PlayingKeepsTheStateOtherProgramsWrite) {
  Position p = At("r3k2r/8/8/8/8/8/4P3/R3K2R w KQkq - 5 9");
  const struct {
    ChessMove move;
    const char* fen;
  } moves[] = {
      {Move("e2", "e4"), "r3k2r/8/8/8/4P3/8/8/R3K2R b KQkq e3 0 9"},
      {Move("e8", "e7"), "r6r/4k3/8/8/4P3/8/8/R3K2R w KQ - 1 10"},
      {Move("h1", "h8"), "r6R/4k3/8/8/4P3/8/8/R3K3 b Q - 0 10"},
      {Move("e7", "d6"), "r6R/8/3k4/8/4P3/8/8/R3K3 w Q - 1 11"},
      {Move("e1", "c1"), "r6R/8/3k4/8/4P3/8/8/2KR4 b - - 2 11"},
  };
  for (const auto& m : moves) {
    ASSERT_TRUE(IsLegal(p, m.move)) << m.fen;
    PlayMove(p, m.move);
    EXPECT_EQ(FenOf(p), m.fen);
  }
}

TEST(ChessPosition, MateAndStalemate) {
  EXPECT_EQ(OutcomeOf(At("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3")),
            Outcome::kCheckmate);
  EXPECT_EQ(OutcomeOf(At("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1")), Outcome::kStalemate);
  // Checked, but the king can take the checking piece.
  EXPECT_EQ(OutcomeOf(At("7k/6Q1/8/8/8/8/8/K7 b - - 0 1")), Outcome::kNone);
  // Only the en passant capture of the checking pawn stops the mate.
  EXPECT_EQ(OutcomeOf(At("8/1Q6/8/k7/1Pp5/3N4/2B5/7K b - b3 0 1")), Outcome::kNone);
  EXPECT_EQ(OutcomeOf(At("8/1Q6/8/k7/1Pp5/3N4/2B5/7K b - - 0 1")), Outcome::kCheckmate);
}

}  // namespace
}  // namespace mdx
