#pragma once
// Where the emulated screen stands in the window: a canvas of 640 x 350 (EGA and the text
// modes, 8 x 14 cells) or 640 x 400 (CGA, each row shown twice), scaled by the largest
// whole factor that fits, or scaled down to the largest size that fits when the window is
// smaller than the canvas, the proportions kept; centred on black. And the way back from
// a window position to the mouse driver's coordinates.

#include "ui/pc/cell_geometry.h"

namespace mdx {

struct CanvasLayout {
  int factor = 1;                           // the whole factor; 0 when the canvas is scaled down
  int rowRepeat = 1;                        // 2 in CGA: frame rows shown twice
  int width = 640, height = 350;            // the canvas, before scaling
  int shownWidth = 640, shownHeight = 350;  // the canvas as the window shows it
  int left = 0, top = 0;                    // the canvas's top-left corner in the window
};

// The layout of the frame (640 x 200 or 640 x 350 pixels) in a window of the given size.
CanvasLayout LayoutFor(int frameHeight, int windowWidth, int windowHeight);

// The window rows [begin, end) that show frame rows first..last, and the frame row and
// column a window pixel inside the canvas shows (nearest pixel).
struct RowSpan {
  int begin, end;
};
RowSpan WindowRowsOf(const CanvasLayout& layout, int first, int last);
int FrameRowAt(const CanvasLayout& layout, int windowY);
int FrameColumnAt(const CanvasLayout& layout, int windowX);

// The size a window opens at for the frame: the canvas at factor 2 where the usable part
// of the display holds it, else at factor 1 (width and height 0: the display unknown).
struct WindowSize {
  int width, height;
};
WindowSize OpeningSize(int frameHeight, int usableWidth, int usableHeight);

// The driver coordinates of a window position in the video mode: pixels of the graphics
// screens, or in the text modes the point of the driver's 640 x 200 screen in the same text
// cell (so that MMTEXT gives the cell under the pointer). Positions off the canvas are
// limited to its edge.
DriverPoint WindowToDriver(const CanvasLayout& layout, int videoMode, int x, int y);

}  // namespace mdx
