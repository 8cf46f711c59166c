// What a refused entry becomes under a translation: the formatters write the squares and
// the capture the search for the move left behind, so these follow the order in which the
// pieces were tried.

#include <gtest/gtest.h>

#include <string>

#include "rules/position.h"
#include "rules/process_move.h"

namespace mdx {
namespace {

using testing::Position;

struct Case {
  std::string_view position;
  int ply;
  std::string typed;
  std::string_view translation;
  std::string stored;  // the entry afterwards
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.position << " / ply " << c.ply << " / \"" << c.typed << "\" under " << c.translation;
}

class RefusedTranslation : public ::testing::TestWithParam<Case> {};

TEST_P(RefusedTranslation, StoresWhatTheSearchLeft) {
  const Case& c = GetParam();
  const Board before = Position(c.position);
  Board board = before;
  std::string entry = c.typed;
  const MoveState move = ProcessMove(board, entry, c.ply, c.translation, nullptr);
  EXPECT_FALSE(move.ok());
  EXPECT_EQ(board, before);
  EXPECT_EQ(entry, c.stored);
}

// Queens on b6 (along the rank) and a4 (along the diagonal) both reach c6.
constexpr std::string_view kQueenEachWay = "Qb6 Qa4 Kh1 kh8";
// Queens on b6 (along the rank) and b7 (along the diagonal), both on the b-file.
constexpr std::string_view kQueensOnOneFile = "Qb6 Qb7 Kh1 kh8";
// A king sent from a square it does not stand on, to a square with a knight on it.
constexpr std::string_view kKnightOnB5 = "Ke1 ke8 nb5";
// Two Black pawns that can be taken en passant (d5 by e5, h5 by g5), and a g7 pawn that
// cannot be taken at all.
constexpr std::string_view kTwoEnPassants = "Pe5 Pg5 Ph2 pd5 ph5 pg7 Ke1 ke8";
// One knight that can take either of two pawns.
constexpr std::string_view kKnightForks = "Nf3 pd4 pe5 Ke1 ke8";
// Two knights that can take on d2.
constexpr std::string_view kTwoKnightsTake = "Nb1 Nf3 Ke1 ke8 pd2";

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTranslation,
    ::testing::Values(
        // Queens are searched along lines first, then along diagonals. With one queen each
        // way and nothing to tell them apart, the diagonal one was looked at last and is
        // the one the entry names.
        Case{kQueenEachWay, 1, "Qc6", kLongAlgebraic, "Qa4c6"},
        Case{kQueenEachWay, 1, "Qc6", kNone, "Qc6"},
        // When the written file fits both, the two are weighed diagonal first, line second,
        // so the line queen (b6) is named although b7 comes later on the board.
        Case{kQueensOnOneFile, 1, "Qbc6", kInternationalNumeric, "2636"},
        // Without a queen the entry's own squares are all there is: h5 to h5.
        Case{"Ke1 ke8", 1, "Q-KR5", kComputerAlgebraic, "h5h5"},
        // The king is the piece that moves, so a refused king move names the king's own
        // square, not the one written; the knight it would have taken on b5 (seen when the
        // move was tried without a from-square) is kept as the capture.
        Case{kKnightOnB5, 1, "Kd1b5", kComputerAlgebraic, "e1b5"},
        Case{kKnightOnB5, 1, "Kd1b5", kEnglishDescriptive, "K/Q1xN/QN5"},
        Case{kKnightOnB5, 1, "Kd1b5", kEnglishAlgebraic, "Kd1b5"},
        // A descriptive capture that fits two pieces is refused; its from-square is the
        // last pawn that could be taken (h5) and its to-square the last square tried (g8,
        // the h2 pawn's try at the g7 pawn).
        Case{kTwoEnPassants, 1, "PxPep", kInternationalNumeric, "8578"},
        Case{kTwoEnPassants, 1, "PxPep", kComputerAlgebraic, "h5g8"},
        // Likewise for a piece: the last pawn the knight could take is both squares.
        Case{kKnightForks, 1, "NxP", kLongAlgebraic, "e5e5"},
        // An en passant capture that cannot be made is still written as one (the pawn is
        // on the wrong rank here, the pawn to take is missing for Black).
        Case{"Pe4 pf5 Ke1 ke8", 1, "exf6ep", kEnglishDescriptive, "KPxP/KB5ep"},
        Case{"pd4 Ke1 ke8", 2, "dxe3ep", kEnglishDescriptive, "QPxP/K5ep"},
        // Rooks, knights and bishops: every piece of the kind is tried in square order; when
        // none is left the last one tried is named, and a capture either could make stays.
        Case{kTwoKnightsTake, 1, "Nd2", kComputerAlgebraic, "f3d2"},
        Case{kTwoKnightsTake, 1, "Nd2", kEnglishDescriptive, "NxP/Q2"}));

}  // namespace
}  // namespace mdx
