// Which texts name a legal move, and which move they name.

#include "rules/legality.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/position.h"
#include "rules/process_move.h"

namespace mdx {
namespace {

using testing::At;
using testing::Position;
using testing::StartPosition;

constexpr std::string_view kStart = "start";

struct Case {
  std::string_view position;  // pieces, or "start"
  int ply;                    // odd White, even Black
  std::string text;
  std::string_view played;  // "e2e4": the piece on e2 ends on e4, e2 empty; "" = refused
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.position << " / ply " << c.ply << " / \"" << c.text << "\"";
}

class Legality : public ::testing::TestWithParam<Case> {};

TEST_P(Legality, NamesExactlyTheExpectedMove) {
  const Case& c = GetParam();
  const Board before = c.position == kStart ? StartPosition() : Position(c.position);
  Board board = before;
  std::string entry = c.text;
  const MoveState move = ProcessMove(board, entry, c.ply, kNone, nullptr);
  if (c.played.empty()) {
    EXPECT_FALSE(move.ok()) << "plays " << SquareName(move.fromFile, move.fromRank)
                            << SquareName(move.toFile, move.toRank);
    EXPECT_EQ(board, before) << "a refused move changed the board";
    return;
  }
  ASSERT_TRUE(move.ok());
  ApplyMove(board, move);
  const std::string_view from = c.played.substr(0, 2), to = c.played.substr(2, 2);
  Board expected = before;
  expected[SquareIndex(to[1] - '0', to[0] - 'a' + 1)] = At(before, from);
  expected[SquareIndex(from[1] - '0', from[0] - 'a' + 1)] = kEmpty;
  EXPECT_EQ(BoardToString(board), BoardToString(expected));
}

// Rooks a1 and f1 with b1..e1 empty; the a1 rook shut in by a knight on b1 in the second.
constexpr std::string_view kTwoRooks = "Ra1 Rf1 Kg2 ke8";
constexpr std::string_view kShutRook = "Ra1 Nb1 Rf1 Kg2 Pa2 ke8";
constexpr std::string_view kTwoKnights = "Nb1 Nf3 Ke1 ke8";
// Three queens reach c6: b6 and c1 along lines, a4 along the diagonal.
constexpr std::string_view kThreeQueens = "Qb6 Qc1 Qa4 Kh1 kh8";

INSTANTIATE_TEST_SUITE_P(
    Cases, Legality,
    ::testing::Values(
        // The forms of a move from the start position.
        Case{kStart, 1, "e4", "e2e4"}, Case{kStart, 1, "e2-e4", "e2e4"},
        Case{kStart, 1, "e2e4", "e2e4"}, Case{kStart, 1, "e3", "e2e3"},
        Case{kStart, 1, "Nf3", "g1f3"}, Case{kStart, 1, "Ng1f3", "g1f3"},
        Case{kStart, 1, "Ng1-f3", "g1f3"}, Case{kStart, 1, "e5", ""}, Case{kStart, 1, "Nd2", ""},
        Case{kStart, 2, "e5", "e7e5"}, Case{kStart, 2, "Nf6", "g8f6"}, Case{kStart, 2, "e4", ""},
        Case{kStart, 1, "", ""}, Case{kStart, 1, "Xe4", ""}, Case{kStart, 1, "p-k4", ""},
        // A pawn cannot move through or onto a piece.
        Case{"Pe2 Ne3 Ke1 ke8", 1, "e4", ""}, Case{"Pe2 pe4 Ke1 ke8", 1, "e4", ""},
        // Disambiguation.
        Case{kTwoRooks, 1, "Rd1", ""}, Case{kTwoRooks, 1, "Rad1", "a1d1"},
        Case{kTwoRooks, 1, "Rfd1", "f1d1"}, Case{kTwoRooks, 1, "R1d1", ""},
        Case{kTwoKnights, 1, "Nd2", ""}, Case{kTwoKnights, 1, "Nbd2", "b1d2"},
        Case{kTwoKnights, 1, "Nfd2", "f3d2"}, Case{kTwoKnights, 1, "Nxd2", ""},
        Case{"Nb1 Ke1 ke8", 1, "Nxd2", ""}, Case{"Nb1 Ke1 ke8 pd2", 1, "Nxd2", "b1d2"},
        // A written from-square is honoured even when one piece alone can make the move.
        Case{kShutRook, 1, "a1d1", ""}, Case{kShutRook, 1, "1141", ""},
        Case{kShutRook, 1, "Ra1d1", ""}, Case{kShutRook, 1, "f1d1", "f1d1"},
        Case{kShutRook, 1, "Rd1", "f1d1"}, Case{kShutRook, 1, "Rad1", ""},
        Case{kStart, 1, "e3e4", ""}, Case{kStart, 1, "e2e4", "e2e4"},
        Case{"Ke1 ke8", 1, "Kd1e2", ""}, Case{"Ke1 ke8", 1, "Ke1e2", "e1e2"},
        Case{"Ke1 ke8", 1, "Ke2", "e1e2"}, Case{"Ke1 ke8", 1, "e8g8", ""},
        Case{kStart, 1, "g8f6", ""}, Case{kStart, 1, "e7e5", ""}, Case{kStart, 1, "e4e5", ""},
        // Queens: one list for lines and diagonals.
        Case{kThreeQueens, 1, "Qc6", ""}, Case{kThreeQueens, 1, "Qac6", "a4c6"},
        Case{kThreeQueens, 1, "Qbc6", "b6c6"}, Case{kThreeQueens, 1, "Q1c6", "c1c6"},
        Case{"Qb6 Qa4 Kh1 kh8", 1, "Qc6", ""}, Case{"Qb6 Kh1 kh8", 1, "Qc6", "b6c6"},
        Case{"Qa4 Kh1 kh8", 1, "Qc6", "a4c6"}, Case{"Qa4 Pb5 Kh1 kh8", 1, "Qc6", ""},
        // King safety: pins by each kind of piece; the opposing king is no attacker and is
        // never taken.
        Case{"Ke1 Nd2 ke8 bb4", 1, "Nf3", ""}, Case{"Ke1 Ne2 ke8 re7", 1, "Nc3", ""},
        Case{"Ke1 Nd2 ke8 qa5", 1, "Nf3", ""}, Case{"Ke1 Rd1 ke8 nd3", 1, "Rd2", ""},
        Case{"Ke1 Rd1 ke8 pf2", 1, "Rd3", ""}, Case{"Ke1 Rd1 ke8 pf2", 1, "Kxf2", "e1f2"},
        Case{"Ke4 ke6", 1, "Ke5", "e4e5"}, Case{"Ke1 ke8 Qe2", 1, "Qxe8", ""},
        Case{"Ke1 Rd1 ke8 nd3", 1, "Kf2", ""}, Case{"Pe4 kd5 Ke1", 1, "exd5", ""},
        Case{"pd5 Ke4 ke8", 2, "dxe4", ""}, Case{"Pe7 kd8 Ka1", 1, "exd8(Q)", ""},
        // Capture signs need something to take.
        Case{kStart, 1, "Nxf3", ""}, Case{kStart, 1, "N:f3", ""}, Case{kStart, 1, "N*f3", ""},
        // Without a king of its own the mover is never in check.
        Case{"Ra1 ke8", 1, "Ra8", "a1a8"},
        // Pawn captures written with files only.
        Case{"Pe4 nd5 Ke1 ke8", 1, "exd", "e4d5"}, Case{"Pe4 Ke1 ke8", 1, "ed", ""},
        Case{"Pe4 Pe2 nd5 Ke1 ke8", 1, "ed5", "e4d5"}, Case{"pe5 Nd4 Ke1 ke8", 2, "exd4", "e5d4"}));

// Special effects, with the whole position after the move.
struct EffectCase {
  std::string_view position;
  int ply;
  std::string text;
  std::string_view after;  // the position after ApplyMove; "" = refused
};

void PrintTo(const EffectCase& c, std::ostream* os) {
  *os << c.position << " / ply " << c.ply << " / \"" << c.text << "\"";
}

class Effects : public ::testing::TestWithParam<EffectCase> {};

TEST_P(Effects, LeaveTheExpectedPosition) {
  const EffectCase& c = GetParam();
  const Board before = Position(c.position);
  Board board = before;
  std::string entry = c.text;
  const MoveState move = ProcessMove(board, entry, c.ply, kNone, nullptr);
  if (c.after.empty()) {
    EXPECT_FALSE(move.ok());
    EXPECT_EQ(board, before);
    return;
  }
  ASSERT_TRUE(move.ok());
  ApplyMove(board, move);
  EXPECT_EQ(BoardToString(board), BoardToString(Position(c.after)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Effects,
    ::testing::Values(
        // Castling checks placement and empty squares only: check and earlier moves do not count.
        EffectCase{"Ke1 Rh1 ke8", 1, "O-O", "Kg1 Rf1 ke8"},
        EffectCase{"Ke1 Rh1 ke8 re7", 1, "0-0", "Kg1 Rf1 ke8 re7"},
        EffectCase{"Ke1 Ra1 ke8", 1, "O-O-O", "Kc1 Rd1 ke8"},
        EffectCase{"Ke1 Ra1 Nb1 ke8", 1, "O-O-O", ""}, EffectCase{"Ke1 Rh1 Bf1 ke8", 1, "O-O", ""},
        EffectCase{"Ke1 Rg1 ke8", 1, "O-O", ""}, EffectCase{"Kf1 Rh1 ke8", 1, "O-O", ""},
        EffectCase{"Ke1 ke8 ra8", 2, "0-0-0", "Ke1 kc8 rd8"},
        EffectCase{"Ke1 Rh1 ke8", 1, "e1g1", "Kg1 Rf1 ke8"},
        // En passant, however the taken pawn arrived, also when it gave check; never when
        // the capture uncovers the king along the rank.
        EffectCase{"Pe5 pd5 Ke1 ke8", 1, "exd6", "Pd6 Ke1 ke8"},
        EffectCase{"Pe5 pd5 Ke1 ke8", 1, "exd6ep", "Pd6 Ke1 ke8"},
        EffectCase{"Pe5 pd5 Ke1 ke8", 1, "exd6 e.p.", "Pd6 Ke1 ke8"},
        EffectCase{"Pe5 pd5 Ke1 ke8", 1, "ed", "Pd6 Ke1 ke8"},
        EffectCase{"Pe4 pd5 Ke1 ke8", 1, "exd6", ""},
        EffectCase{"Pe5 Ke4 pd5 ke8", 1, "exd6", "Pd6 Ke4 ke8"},
        EffectCase{"Kb5 Pc5 pd5 rh5 ke8", 1, "cxd6", ""},
        EffectCase{"pd4 Pe4 Ke1 ke8", 2, "dxe3", "pe3 Ke1 ke8"},
        // Promotion needs a suffix; the suffix names the new piece.
        EffectCase{"Pe7 Ka1 kh1", 1, "e8", ""}, EffectCase{"Pe7 Ka1 kh1", 1, "e8=Q", "Qe8 Ka1 kh1"},
        EffectCase{"Pe7 Ka1 kh1", 1, "e8(Q)", "Qe8 Ka1 kh1"},
        EffectCase{"Pe7 Ka1 kh1", 1, "e8(N)", "Ne8 Ka1 kh1"},
        EffectCase{"Pe7 Ka1 kh1", 1, "e8(K)", ""}, EffectCase{"Pe7 Ka1 kh1", 1, "e8(", ""},
        EffectCase{"Pe7 Rd8 Ka1 kh1", 1, "exd8(Q)", ""},
        EffectCase{"Pe7 rd8 Ka1 kh1", 1, "exd8(Q)", "Qd8 Ka1 kh1"},
        EffectCase{"pd2 Ka8 kh8", 2, "d1(Q)", "qd1 Ka8 kh8"},
        EffectCase{"pd2 Ka8 kh8", 2, "d2d1(R)", "rd1 Ka8 kh8"}));

TEST(KingIsSafe, RemovesTheTakenPawnOnlyWhenTold) {
  const Board board = Position("Ke4 Pe5 pd5 ke8");
  const int e5 = SquareIndex(5, 5), d6 = SquareIndex(6, 4), d5 = SquareIndex(5, 4);
  EXPECT_FALSE(KingIsSafe(board, 0, e5, d6));
  EXPECT_TRUE(KingIsSafe(board, 0, e5, d6, d5));
}

}  // namespace
}  // namespace mdx
