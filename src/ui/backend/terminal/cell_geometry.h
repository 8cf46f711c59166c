#pragma once
// Where a text cell lies in the mouse driver's coordinates: 8 x 8 cells of 640 x 200 in the
// text modes and CGA, 8 x 14 cells of 640 x 350 in EGA.

namespace mdx {

struct DriverPoint {
  int x = 0, y = 0;
  bool operator==(const DriverPoint&) const = default;
};

// The driver coordinates of the centre of the cell (row, col counted from 1) in the video
// mode, so that converting them back gives the same cell.
constexpr DriverPoint CellCentre(int videoMode, int row, int col) {
  const int height = (videoMode == 15 || videoMode == 16) ? 14 : 8;
  return DriverPoint{(col - 1) * 8 + 4, (row - 1) * height + height / 2};
}

}  // namespace mdx
