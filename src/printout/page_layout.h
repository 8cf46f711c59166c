#pragma once
// A printer job laid out as pages of 80-column lines, and the boards in it. The reports'
// box diagram and the postcard's board are found by their frames, so that a page can show
// them as drawn boards where the frames stood; everything else stays text in the cells it
// was printed in.
//
// Lines longer than 80 columns go on in the next line, as on a printer's paper; a form
// feed starts a new page, and so does a board that would not fit whole on this one.

#include <array>
#include <string_view>
#include <vector>

namespace mdx {

inline constexpr int kPageColumns = 80;

struct PageCell {
  char32_t character = U' ';
  bool underline = false;
};
using PageLine = std::vector<PageCell>;

// Where a board's squares stand, in cells: the frame's cells from column firstColumn and
// line 0 of the block (the top frame line) over lines x columns are the board's, and no
// text is shown there. Square (file f, rank r), both from 0, starts at column
// left + f * squareColumns and line top + (7 - r) * squareLines.
struct BoardGeometry {
  int lines, firstColumn, columns;
  double left, top, squareColumns, squareLines;
  int keepTogether;  // lines of the block kept on one page (the file letters included)
};

struct PageBoard {
  enum class Kind { Diagram, Postcard };
  Kind kind = Kind::Diagram;
  int line = 0;  // the top frame line on its page, from 0
  // Square a1 first, h8 last: ' ' empty, "PRNBQK" White, "prnbqk" Black.
  std::array<char, 64> squares{};
};

struct Page {
  std::vector<PageLine> lines;
  std::vector<PageBoard> boards;
};

const BoardGeometry& GeometryOf(PageBoard::Kind kind);

// The pages of a job with linesPerPage lines each (at least one page, also for an empty
// job; a form feed at the very end starts no empty page).
std::vector<Page> LayOutJob(std::string_view job, int linesPerPage);

}  // namespace mdx
