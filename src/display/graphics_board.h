#pragma once
// The board drawn with graphics in the "CGA" and "EGA" modes: squares of 32 x 16 (CGA) or
// 32 x 28 (EGA) pixels in the board area x 5 to 261, y 3 to 131 (CGA) or 5 to 229 (EGA),
// framed one pixel outside in colour 1; CGA light squares dithered, EGA squares and pieces
// in the palette attributes 1 to 4.

#include "game/session.h"
#include "rules/board.h"
#include "ui/pc/pc.h"

namespace mdx {

// The graphics board's background: the cleared board area, its frame and the 64 squares.
void DrawGraphicsBoard(Pc& pc, const Settings& settings);
// One square (by real rank and file, placed by the orientation) and its piece image.
// After an "EGA" square the text foreground is 6.
void DrawGraphicsSquare(Pc& pc, const Settings& settings, int rank, int file, SquareCode code,
                        int boardTurned);

// Where a square stands on the screen: its left edge X and bottom edge Y in pixels.
struct SquareOrigin {
  int x = 0, y = 0;
};
SquareOrigin GraphicsSquareOrigin(const Settings& settings, int rank, int file, int boardTurned);

}  // namespace mdx
