#pragma once
// The board drawn with graphics in the "CGA" and "EGA" modes.

#include "game/session.h"
#include "rules/board.h"
#include "ui/pc/pc.h"

namespace mdx {

// The graphics board's background: squares, frame and border.
void DrawGraphicsBoard(Pc& pc, const Settings& settings);
// One square and its piece image, by display rank and file.
void DrawGraphicsSquare(Pc& pc, const Settings& settings, int rank, int file, SquareCode code,
                        int boardTurned);

}  // namespace mdx
