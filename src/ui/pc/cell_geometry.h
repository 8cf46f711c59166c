#pragma once
// Where a text cell lies in the mouse driver's coordinates: 8 x 8 cells of 640 x 200 in the
// text modes and CGA (16 pixels wide in the 40-column modes 4, 5 and 13), 8 x 14 cells of
// 640 x 350 in EGA. Both backends put the pointer here, so there is one definition.

namespace mdx {

struct DriverPoint {
  int x = 0, y = 0;
  bool operator==(const DriverPoint&) const = default;
};

// The driver coordinates of the centre of the cell (row, col counted from 1) in the video
// mode, so that converting them back to a text cell gives the same cell.
constexpr DriverPoint CellCentre(int videoMode, int row, int col) {
  const bool wide = videoMode == 4 || videoMode == 5 || videoMode == 13;
  const bool tall = videoMode == 15 || videoMode == 16;
  const int width = wide ? 16 : 8;
  const int height = tall ? 14 : 8;
  return DriverPoint{(col - 1) * width + width / 2, (row - 1) * height + height / 2};
}

}  // namespace mdx
