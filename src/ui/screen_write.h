#pragma once
// The positioned writes every layer above the PC uses: text written at a cell and clipped
// at the row's end (so a widget or a panel never wraps or scrolls the window), text printed
// at a cell as PRINT prints it, and the rounding of halves to the even integer that the
// layouts use.

#include <string_view>

#include "ui/pc/pc.h"

namespace mdx {

// Writes text at (row, col) as PRINT would, leaving the cursor after it, but drops what
// would pass column 80. Cells outside the screen are not written.
void WriteAt(Pc& pc, int row, int col, std::string_view text);
// One character at (row, col), the cursor after it.
void WriteCharAt(Pc& pc, int row, int col, unsigned char ch);
// Prints text from (row, col) as PRINT does: wrapping at column 80 and scrolling the
// window at its last row, so a long text goes on over the rows below. (row, col) must lie
// on the screen.
void PrintAt(Pc& pc, int row, int col, std::string_view text);

// numerator / denominator rounded to the nearest integer, exact halves to the even one
// (denominator > 0).
int RoundHalfEven(int numerator, int denominator);

}  // namespace mdx
