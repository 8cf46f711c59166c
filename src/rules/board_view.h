#pragma once
// What the rules need from a screen: redrawing one square and printing a move on the score
// panel. The display layer implements it; tests replace it with a recorder. A null view
// (or a silent move) draws and prints nothing.

#include <string_view>

#include "rules/board.h"

namespace mdx {

class BoardView {
 public:
  virtual ~BoardView() = default;
  // Redraws the square (rank, file), both 1..8, showing code.
  virtual void drawSquare(int rank, int file, SquareCode code) = 0;
  // At the score panel's current row: blanks 14 cells from column, then prints text from
  // column, without a line end.
  virtual void showScoreText(int column, std::string_view text) = 0;
};

}  // namespace mdx
