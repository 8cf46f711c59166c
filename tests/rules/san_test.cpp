// SAN of the move the editor's rules find for an entry typed in any notation.

#include "rules/san.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/fen.h"
#include "rules/process_move.h"

namespace mdx {
namespace {

// The SAN of the entry typed in position fen, or "refused".
std::string SanOfEntry(const std::string& fen, const std::string& typed) {
  const FenRead read = ParseFen(fen);
  EXPECT_TRUE(read.position.has_value()) << fen;
  const Position before = *read.position;
  Board board = before.board;
  std::string entry = typed;
  const MoveState move =
      ProcessMove(board, entry, before.sideToMove == 0 ? 1 : 2, kNone, nullptr, true);
  if (!move.ok()) return "refused";
  ApplyMove(board, move);
  const ChessMove chess = ChessMoveOf(move, before.board, board);
  if (!IsLegal(before, chess)) return "not chess";
  return SanOf(before, chess);
}

TEST(San, OfEntriesInEveryNotation) {
  const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  struct Case {
    std::string fen, typed, san;
  } cases[] = {
      {start, "Nf3", "Nf3"},
      {start, "g1f3", "Nf3"},
      {start, "7163", "Nf3"},
      {start, "N-KB3", "Nf3"},
      {start, "e2-e4", "e4"},
      // The from-square hint: the file first, then the rank, then both.
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "Nbd2"},
      {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "R1a3"},
      {"4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", "a1b2", "Qa1b2"},
      // No hint when the other knight is pinned.
      {"4k3/4r3/8/8/8/2N1N3/8/4K3 w - - 0 1", "c3d5", "Nd5"},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "ed", "exd5"},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "exd6"},
      {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7a8(Q)", "bxa8=Q+"},
      {"4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a1=N", "a1=N"},
      {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O+"},
      {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "O-O-O", "O-O-O"},
      {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2", "Q-R5", "Qh4#"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "Ke2", "Ke2"},
      // Accepted by the editor's rules only.
      {"4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "exd6", "not chess"},
      {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", "O-O", "not chess"},
      {start, "Nd2", "refused"},
      // Castling and promotion whatever notation the text is in.
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "5171", "O-O"},
      {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 1", "O-O-O", "O-O-O"},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "h1f1", "Rf1"},
      {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "P-QR8(R)", "a8=R+"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SanOfEntry(c.fen, c.typed), c.san) << c.fen << " " << c.typed;
}

}  // namespace
}  // namespace mdx
