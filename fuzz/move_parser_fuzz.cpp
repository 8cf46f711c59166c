// Move texts of any bytes through ProcessMove and ApplyMove. The first input byte picks the
// position, the side to move and the translation; the rest is the move list entry. Every
// square drawn must be on the board, a refused move must leave the board as it was, and the
// board must hold only square codes afterwards.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/board.h"
#include "rules/process_move.h"

namespace {

class CheckingView : public mdx::BoardView {
 public:
  void drawSquare(int rank, int file, mdx::SquareCode code) override {
    if (rank < 1 || rank > 8 || file < 1 || file > 8 || code < '0' || code > '<') std::abort();
  }
  void showScoreText(int column, std::string_view) override {
    if (column != 51 && column != 65) std::abort();
  }
};

// The start position, a position with every special move at hand for both sides, and a
// crowded one with pawns on the last ranks and without a White king.
constexpr std::string_view kPositions[] = {
    "23456432111111110000000000000000000000000000000077777777"
    "89:;<:98",
    "230560021070001100000000000007000007100000000000710000708000<:08",
    "735000070009000000000300500000000000000005000000000000011008000<",
    "0000000000000000000000000000000000000000000000000000000000000000"};
constexpr std::string_view kTranslations[] = {mdx::kLongAlgebraic,        mdx::kEnglishAlgebraic,
                                              mdx::kComputerAlgebraic,    mdx::kEnglishDescriptive,
                                              mdx::kInternationalNumeric, mdx::kNone};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned pick = data[0];
  mdx::Board board;
  mdx::BoardFromString(board, kPositions[pick % 4]);
  const int ply = 1 + static_cast<int>((pick / 4) % 2);
  const std::string_view translation = kTranslations[(pick / 8) % 6];
  const bool silent = pick >= 240;
  std::string entry(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckingView view;
  const mdx::Board before = board;
  const mdx::MoveState move = mdx::ProcessMove(board, entry, ply, translation, &view, silent);
  if (move.ok())
    mdx::ApplyMove(board, move);
  else if (!(board == before))
    std::abort();  // a refused move must leave the position as it was
  for (int square = 1; square <= 64; ++square)
    if (board[square] < '0' || board[square] > '<') std::abort();
  return 0;
}
