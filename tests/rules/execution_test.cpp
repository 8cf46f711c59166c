// The board string, carrying out moves, and what the rules draw and show on the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/position.h"
#include "rules/process_move.h"

namespace mdx {
namespace {

using testing::Position;
using testing::StartPosition;

// Records the calls of the rules, as "d e4 1" (square and code) and "s 51 e2e4".
class RecordingView : public BoardView {
 public:
  void drawSquare(int rank, int file, SquareCode code) override {
    calls.push_back("d " + SquareName(file, rank) + " " + std::string(1, code));
  }
  void showScoreText(int column, std::string_view text) override {
    calls.push_back("s " + std::to_string(column) + " " + std::string(text));
  }
  std::vector<std::string> calls;
};

TEST(BoardString, StartPositionAndRoundTrip) {
  const Board start = StartPosition();
  EXPECT_EQ(BoardToString(start),
            "23456432"
            "11111111"
            "00000000"
            "00000000"
            "00000000"
            "00000000"
            "77777777"
            "89:;<:98");
  const Board other = Position("Kg1 Rf1 Pe5 pd5 kc8 qd1");
  Board copy;
  BoardFromString(copy, BoardToString(other));
  EXPECT_EQ(copy, other);
}

struct ShownCase {
  std::string_view position;
  int ply;
  std::string typed;
  std::string_view translation;
  std::vector<std::string> calls;  // through ProcessMove and ApplyMove
};

void PrintTo(const ShownCase& c, std::ostream* os) {
  *os << c.position << " / ply " << c.ply << " / \"" << c.typed << "\" under " << c.translation;
}

class Shown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(Shown, DrawsAndShowsInOrder) {
  const ShownCase& c = GetParam();
  Board board = Position(c.position);
  std::string entry = c.typed;
  RecordingView view;
  const MoveState move = ProcessMove(board, entry, c.ply, c.translation, &view);
  if (move.ok()) ApplyMove(board, move);
  EXPECT_EQ(view.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Shown,
    ::testing::Values(
        ShownCase{"Pe2 Ke1 ke8", 1, "e4", kNone, {"d e4 1", "d e2 0"}},
        ShownCase{"Pe2 Ke1 ke8", 1, "e4", kLongAlgebraic, {"s 51 e2e4", "d e4 1", "d e2 0"}},
        ShownCase{"pe7 Ke1 ke8", 2, "e5", kComputerAlgebraic, {"s 65 e7e5", "d e5 7", "d e7 0"}},
        // Castling: the king, its emptied home square, then the rook by ApplyMove.
        ShownCase{"Ke1 Rh1 ke8", 1, "O-O", kNone, {"d g1 6", "d e1 0", "d f1 2", "d h1 0"}},
        ShownCase{"Ke1 ke8 ra8", 2, "O-O-O", kNone, {"d c8 <", "d e8 0", "d d8 8", "d a8 0"}},
        // En passant: the taken pawn's square first.
        ShownCase{"Pe5 pd5 Ke1 ke8", 1, "exd6", kNone, {"d d5 0", "d d6 1", "d e5 0"}},
        ShownCase{"Pe7 Ka1 kh1", 1, "e8(N)", kNone, {"d e8 3", "d e7 0"}},
        // English algebraic shows each text it tries.
        ShownCase{"Nb1 Nf3 Ke1 ke8",
                  1,
                  "b1d2",
                  kEnglishAlgebraic,
                  {"s 51 Nd2", "s 51 Nbd2", "d d2 3", "d b1 0"}},
        // A refused move draws nothing.
        ShownCase{"Pe2 Ke1 ke8", 1, "e5", kNone, {}}));

TEST(Silent, DrawsNothingAndKeepsTheEntry) {
  for (std::string typed : {"ed", "g1f3", "b1d2"}) {
    Board board = Position("Pe4 nd5 Nb1 Ng1 Ke1 ke8");
    std::string entry = typed;
    RecordingView view;
    const MoveState move = ProcessMove(board, entry, 1, kEnglishAlgebraic, &view, true);
    ASSERT_TRUE(move.ok()) << typed;
    ApplyMove(board, move);
    EXPECT_EQ(entry, typed);
    EXPECT_TRUE(view.calls.empty()) << typed;
  }
}

TEST(Replay, StoredEntriesPlayTheSameGameAgain) {
  // A game entered in mixed notations under a translation, then replayed from its stored
  // texts without one, reaches the same position.
  const std::vector<std::string> typed{"e4",  "e7e5", "N-KB3", "7866", "f1c4", "Nc6",
                                       "O-O", "Nxe4", "Re1",   "d5",   "Rxe4", "dxe4"};
  for (std::string_view translation : {kLongAlgebraic, kEnglishAlgebraic, kComputerAlgebraic,
                                       kEnglishDescriptive, kInternationalNumeric}) {
    std::vector<std::string> entries = typed;
    Board board = StartPosition();
    for (size_t i = 0; i < entries.size(); ++i) {
      const MoveState move =
          ProcessMove(board, entries[i], static_cast<int>(i) + 1, translation, nullptr);
      ASSERT_TRUE(move.ok()) << translation << ": " << typed[i];
      ApplyMove(board, move);
    }
    Board replayed = StartPosition();
    for (size_t i = 0; i < entries.size(); ++i) {
      std::string entry = entries[i];
      const MoveState move =
          ProcessMove(replayed, entry, static_cast<int>(i) + 1, translation, nullptr);
      ASSERT_TRUE(move.ok()) << translation << ": " << entries[i];
      EXPECT_EQ(entry, entries[i]) << translation << ": a stored entry changed on replay";
      ApplyMove(replayed, move);
    }
    EXPECT_EQ(replayed, board) << translation;
  }
}

}  // namespace
}  // namespace mdx
