/*
 * Fits the emulated screen into a window and converts between window pixels, frame pixels and
 * mouse driver points. LayoutFor computes the placement that the row, column and driver mappings
 * take as input. It keeps the shown width and height at 1 or more, because those mappings divide
 * by them.
 */
#include "ui/backend/window/canvas_layout.h"

#include <algorithm>

#include "base/floor_div.h"
#include "ui/pc/video_mode.h"

namespace mdx {

namespace {

int CanvasHeight(int frameHeight) { return frameHeight == 200 ? 400 : frameHeight; }

}  // namespace

CanvasLayout LayoutFor(int frameHeight, int windowWidth, int windowHeight) {
  CanvasLayout layout;
  layout.rowRepeat = frameHeight == 200 ? 2 : 1;
  layout.width = 640;
  layout.height = CanvasHeight(frameHeight);
  // Integer division drops the remainder: 1300 x 900 with a 640 x 350 canvas gives min(2, 2) = 2,
  // shown as 1280 x 700. A 0 means one side does not fit.
  layout.factor = std::min(windowWidth / layout.width, windowHeight / layout.height);
  if (layout.factor >= 1) {
    layout.shownWidth = layout.width * layout.factor;
    layout.shownHeight = layout.height * layout.factor;
  } else if (static_cast<long>(windowWidth) * layout.height <=
             static_cast<long>(windowHeight) * layout.width) {
    // Width is the tighter limit: a 320 x 400 window shows 640 x 350 as 320 x 175.
    layout.factor = 0;
    layout.shownWidth = std::max(1, windowWidth);
    layout.shownHeight = std::max(1, layout.height * windowWidth / layout.width);
  } else {
    layout.factor = 0;
    layout.shownHeight = std::max(1, windowHeight);
    layout.shownWidth = std::max(1, layout.width * windowHeight / layout.height);
  }
  layout.left = (windowWidth - layout.shownWidth) / 2;
  layout.top = (windowHeight - layout.shownHeight) / 2;
  return layout;
}

RowSpan WindowRowsOf(const CanvasLayout& l, int first, int last) {
  // The first window row whose frame row is at least r.
  const auto edge = [&l](int r) {
    // Rounds up to match FrameRowAt's rounding down, so neighbouring spans meet without gaps. When
    // scaled down a span can be empty: at 175 of 350 rows, row 1 gets [1, 1).
    return l.top + (r * l.rowRepeat * l.shownHeight + l.height - 1) / l.height;
  };
  return {edge(first), edge(last + 1)};
}

int FrameRowAt(const CanvasLayout& l, int windowY) {
  return (windowY - l.top) * l.height / l.shownHeight / l.rowRepeat;
}

int FrameColumnAt(const CanvasLayout& l, int windowX) {
  return (windowX - l.left) * l.width / l.shownWidth;
}

WindowSize OpeningSize(int frameHeight, int usableWidth, int usableHeight) {
  const int height = CanvasHeight(frameHeight);
  const bool unknown = usableWidth <= 0 || usableHeight <= 0;
  const int factor = unknown || (usableWidth >= 2 * 640 && usableHeight >= 2 * height) ? 2 : 1;
  return {640 * factor, height * factor};
}

// In the text modes canvas row 349 becomes 24 * 8 + 13 * 8 / 14 = 199, the driver's last row.
DriverPoint WindowToDriver(const CanvasLayout& layout, int videoMode, int x, int y) {
  const int cx = std::clamp(FloorDiv((x - layout.left) * layout.width, layout.shownWidth), 0,
                            layout.width - 1);
  const int cy = std::clamp(FloorDiv((y - layout.top) * layout.height, layout.shownHeight), 0,
                            layout.height - 1);
  if (videoMode == kModeCga) return {cx, cy / 2};
  if (videoMode == kModeEga) return {cx, cy};
  // The text modes: a canvas of 8 x 14 cells on the driver's screen of 8 x 8 cells.
  return {cx, cy / 14 * 8 + cy % 14 * 8 / 14};
}

}  // namespace mdx
