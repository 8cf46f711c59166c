/*
 * Builds one square's printer bytes, closing with underline off so it cannot run into the next
 * cell.
 */
#include "display/printed_cell.h"

#include "display/board_drawing.h"

namespace mdx {

std::string PrintedCell(SquareCode code) {
  // The explicit size keeps the final zero byte, which a C-string conversion would drop.
  const std::string off(kUnderlineOff, sizeof kUnderlineOff);
  std::string cell = off;
  if (IsBlackPieceCode(code)) cell.append(kUnderlineOn, sizeof kUnderlineOn);
  cell += PieceLetter(code);
  cell += off;
  return cell;
}

}  // namespace mdx
