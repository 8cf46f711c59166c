#pragma once
// The pixels of the graphics screens: mode 6 (640 x 200, attributes 0-1, 8 x 8 text cells)
// and mode 16 (640 x 350, attributes 0-15, 8 x 14 text cells). Drawing goes through a clip
// rectangle; every character the text screen writes reaches the pixels at once as a glyph
// in its cell, so text overwrites drawing and drawing overwrites text, as on the old screen.
// In the text modes there are no pixels, and every drawing call fails with error 5.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/pc/text_screen.h"

namespace mdx {

// What paint fills with: one colour, or (tile not empty) a byte tile of rows of eight
// pixels, bit 7 leftmost, a set bit colour 1 and a clear one colour 0. The tile is aligned
// to the screen: pixel (x, y) takes row y mod rows, bit 7 - (x mod 8).
struct PaintFill {
  int colour = 0;
  std::vector<uint8_t> tile;
};

class Graphics : public CellObserver {
 public:
  // Takes the pixels of the video mode (none for a text mode), all attribute 0, the clip
  // the whole screen and the pen at the centre.
  void setMode(int videoMode);
  bool active() const { return width_ > 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  int cellHeight() const { return cellHeight_; }
  int maxColour() const { return maxColour_; }
  // Attribute of a pixel (0 outside the screen).
  int at(int x, int y) const;
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Counts every change of a pixel.
  uint64_t version() const { return version_; }

  // The clip rectangle, corners inclusive in any order; drawing outside it is dropped.
  void setClip(int x0, int y0, int x1, int y1);
  // The board-area call of the old screen: the clip becomes the rectangle, which is
  // cleared to `fill`, and the line one pixel outside it is drawn in `border` (not
  // clipped, but on the screen only).
  void setViewport(int x0, int y0, int x1, int y1, int fill, int border);

  // One pixel; the pen's current point moves there.
  void pset(int x, int y, int colour);
  // A straight line, both end points included; the pen ends at (x1, y1).
  void line(int x0, int y0, int x1, int y1, int colour);
  // The outline and the filled rectangle with corners (x0, y0) and (x1, y1), inclusive.
  void box(int x0, int y0, int x1, int y1, int colour);
  void fillBox(int x0, int y0, int x1, int y1, int colour);
  // Flood fill: the 4-connected pixels inside the clip reached from the seed without
  // crossing the border colour are found first, then filled (so a tile holding the border
  // colour fills the whole area). A seed outside the clip or on the border fills nothing.
  void paint(int x, int y, const PaintFill& fill, int border);
  // The turtle: commands separated by blanks (or not at all), a number after each (1 when
  // it is missing): Cn the colour; Un, Dn, Ln, Rn a line n pixels up, down, left or right,
  // both ends set, ending on the far end; B before a direction moves without drawing.
  // Point and colour carry over between calls. Anything else fails with error 5.
  void draw(std::string_view commands);
  int penX() const { return penX_; }
  int penY() const { return penY_; }
  int penColour() const { return penColour_; }

  // A text cell was written: its glyph replaces the cell's pixels (CGA in colour 1, EGA in
  // the foreground & 15, the rest attribute 0).
  void cellWritten(int row, int col, const Cell& cell) override;

 private:
  void requireActive() const;
  void checkColour(int colour) const;
  bool inClip(int x, int y) const {
    return x >= clipX0_ && x <= clipX1_ && y >= clipY0_ && y <= clipY1_;
  }
  void plot(int x, int y, int colour);      // clipped
  void setPixel(int x, int y, int colour);  // on the screen, not clipped
  void step(int dx, int dy, int n, bool drawing);

  int width_ = 0, height_ = 0, cellHeight_ = 8, maxColour_ = 0;
  std::vector<uint8_t> pixels_;
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = -1, clipY1_ = -1;
  int penX_ = 0, penY_ = 0, penColour_ = 0;
  uint64_t version_ = 0;
  // Scratch of paint, kept to save allocations.
  std::vector<uint32_t> stamps_;
  uint32_t stamp_ = 0;
  std::vector<std::pair<int, int>> todo_;
  std::vector<std::array<int, 3>> spans_;  // row, first and last pixel
};

}  // namespace mdx
