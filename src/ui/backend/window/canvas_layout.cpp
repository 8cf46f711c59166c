#include "ui/backend/window/canvas_layout.h"

#include <algorithm>

#include "ui/pc/video_mode.h"

namespace mdx {

namespace {

// Floor division, for positions left of or above the canvas.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

CanvasLayout LayoutFor(int frameHeight, int windowWidth, int windowHeight) {
  CanvasLayout layout;
  layout.rowRepeat = frameHeight == 200 ? 2 : 1;
  layout.width = 640;
  layout.height = frameHeight * layout.rowRepeat;
  layout.factor = std::max(1, std::min(windowWidth / layout.width, windowHeight / layout.height));
  layout.left = (windowWidth - layout.width * layout.factor) / 2;
  layout.top = (windowHeight - layout.height * layout.factor) / 2;
  return layout;
}

DriverPoint WindowToDriver(const CanvasLayout& layout, int videoMode, int x, int y) {
  const int cx = std::clamp(FloorDiv(x - layout.left, layout.factor), 0, layout.width - 1);
  const int cy = std::clamp(FloorDiv(y - layout.top, layout.factor), 0, layout.height - 1);
  if (videoMode == kModeCga) return {cx, cy / 2};
  if (videoMode == kModeEga) return {cx, cy};
  // The text modes: a canvas of 8 x 14 cells on the driver's screen of 8 x 8 cells.
  return {cx, cy / 14 * 8 + cy % 14 * 8 / 14};
}

}  // namespace mdx
