#pragma once
// Where the emulated screen stands in the window: a canvas of 640 x 350 (EGA and the text
// modes, 8 x 14 cells) or 640 x 400 (CGA, each row shown twice), scaled by the largest
// whole factor that fits (at least 1) and centred on black; and the way back from a window
// position to the mouse driver's coordinates.

#include "ui/pc/cell_geometry.h"

namespace mdx {

struct CanvasLayout {
  int factor = 1;
  int rowRepeat = 1;              // 2 in CGA: frame rows shown twice
  int width = 640, height = 350;  // the canvas, before the factor
  int left = 0, top = 0;          // the canvas's top-left corner in the window
};

// The layout of the frame (640 x 200 or 640 x 350 pixels) in a window of the given size.
CanvasLayout LayoutFor(int frameHeight, int windowWidth, int windowHeight);

// The driver coordinates of a window position in the video mode: pixels of the graphics
// screens, or in the text modes the point of the driver's 640 x 200 screen in the same text
// cell (so that MMTEXT gives the cell under the pointer). Positions off the canvas are
// limited to its edge.
DriverPoint WindowToDriver(const CanvasLayout& layout, int videoMode, int x, int y);

}  // namespace mdx
