#pragma once
// The piece images of the graphics boards, as turtle drawing strings: where each starts in
// its square and the strings run in order from there, every row from the bottom up.

#include <string_view>
#include <vector>

#include "rules/board.h"

namespace mdx {

struct PieceImage {
  int dx = 0, dy = 0;  // start point: right of the square's left edge, up from its bottom
  std::vector<std::string_view> strings;
};

// The "CGA" image of a piece code ("1" to "<"), nullptr for any other code.
const PieceImage* CgaPieceImage(SquareCode code);
// The "EGA" image of a piece code, shared by both colours: the first string is drawn after
// the piece colour is selected. nullptr for any other code.
const PieceImage* EgaPieceImage(SquareCode code);

}  // namespace mdx
