/*
 * Draws lines, boxes, fills, command strings and text glyphs into one buffer with a byte for each
 * pixel. setMode comes first: it sizes the buffer and resets the clip and the pen, and the drawing
 * calls check for an active mode before they touch anything. Shapes stay inside the clip, while
 * viewport borders and glyphs go straight to setPixel and are bounded only by the screen. The pen
 * position is shared: a shape leaves it where a later draw string starts.
 */
#include "ui/pc/graphics.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "ui/pc/error.h"
#include "ui/pc/font.h"
#include "ui/pc/video_mode.h"

namespace mdx {

void Graphics::setMode(int videoMode) {
  if (videoMode == kModeCga) {
    width_ = 640, height_ = 200, cellHeight_ = 8, maxColour_ = 1;
  } else if (videoMode == kModeEga) {
    width_ = 640, height_ = 350, cellHeight_ = 14, maxColour_ = 15;
  } else {
    width_ = 0, height_ = 0, cellHeight_ = 8, maxColour_ = 0;
  }
  // Outside the two graphics modes the buffer becomes empty and the clip runs from 0 to -1, which
  // holds no pixel.
  pixels_.assign(static_cast<size_t>(width_ * height_), 0);
  clipX0_ = 0, clipY0_ = 0, clipX1_ = width_ - 1, clipY1_ = height_ - 1;
  penX_ = width_ / 2, penY_ = height_ / 2;
  penColour_ = maxColour_;
  ++version_;
}

int Graphics::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y * width_ + x)];
}

void Graphics::requireActive() const {
  if (!active()) RaiseError(kErrorIllegalFunctionCall);
}

void Graphics::checkColour(int colour) const {
  requireActive();
  if (colour < 0 || colour > maxColour_) RaiseError(kErrorIllegalFunctionCall);
}

void Graphics::setPixel(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t& p = pixels_[static_cast<size_t>(y * width_ + x)];
  // The version moves only on a real change, so drawing the same picture again leaves it alone.
  if (p != colour) {
    p = static_cast<uint8_t>(colour);
    ++version_;
  }
}

void Graphics::plot(int x, int y, int colour) {
  if (inClip(x, y)) setPixel(x, y, colour);
}

void Graphics::setClip(int x0, int y0, int x1, int y1) {
  requireActive();
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  // After the swaps it is enough to test the low corner against 0 and the high one against the
  // size. A refusal keeps the old clip.
  if (x0 < 0 || y0 < 0 || x1 >= width_ || y1 >= height_) RaiseError(kErrorIllegalFunctionCall);
  clipX0_ = x0, clipY0_ = y0, clipX1_ = x1, clipY1_ = y1;
}

void Graphics::setViewport(int x0, int y0, int x1, int y1, int fill, int border) {
  // Both colours are checked before the clip moves, so a bad one changes nothing.
  checkColour(fill);
  checkColour(border);
  setClip(x0, y0, x1, y1);
  for (int y = clipY0_; y <= clipY1_; ++y)
    for (int x = clipX0_; x <= clipX1_; ++x) setPixel(x, y, fill);
  // The border lies one pixel outside the clip, where plot would drop it; setPixel drops just what
  // is off the screen.
  for (int x = clipX0_ - 1; x <= clipX1_ + 1; ++x) {
    setPixel(x, clipY0_ - 1, border);
    setPixel(x, clipY1_ + 1, border);
  }
  for (int y = clipY0_; y <= clipY1_; ++y) {
    setPixel(clipX0_ - 1, y, border);
    setPixel(clipX1_ + 1, y, border);
  }
}

void Graphics::pset(int x, int y, int colour) {
  checkColour(colour);
  plot(x, y, colour);
  penX_ = x, penY_ = y;
}

void Graphics::line(int x0, int y0, int x1, int y1, int colour) {
  checkColour(colour);
  // Bresenham's method with dy held negative, so one error term serves all directions. From (0, 0)
  // to (4, 2) the error starts at 4 - 2 = 2 and the pixels are (0, 0), (1, 1), (2, 1), (3, 2), (4,
  // 2).
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  int x = x0, y = y0;
  for (;;) {
    plot(x, y, colour);
    if (x == x1 && y == y1) break;
    const int twice = 2 * error;
    if (twice >= dy) error += dy, x += sx;
    if (twice <= dx) error += dx, y += sy;
  }
  penX_ = x1, penY_ = y1;
}

void Graphics::box(int x0, int y0, int x1, int y1, int colour) {
  checkColour(colour);
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  for (int x = x0; x <= x1; ++x) plot(x, y0, colour), plot(x, y1, colour);
  for (int y = y0; y <= y1; ++y) plot(x0, y, colour), plot(x1, y, colour);
  penX_ = x1, penY_ = y1;
}

void Graphics::fillBox(int x0, int y0, int x1, int y1, int colour) {
  checkColour(colour);
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  // Limits are cut to the clip before looping, so a box far larger than the screen costs no extra
  // time; the pen still goes to the uncut corner.
  const int left = std::max(x0, clipX0_), right = std::min(x1, clipX1_);
  for (int y = std::max(y0, clipY0_); y <= std::min(y1, clipY1_); ++y)
    for (int x = left; x <= right; ++x) setPixel(x, y, colour);
  penX_ = x1, penY_ = y1;
}

void Graphics::paint(int x, int y, const PaintFill& fill, int border) {
  checkColour(border);
  if (fill.tile.empty()) checkColour(fill.colour);
  penX_ = x, penY_ = y;
  if (!inClip(x, y) || at(x, y) == border) return;
  // The area first, as spans of rows, then the fill: what is painted never bounds the area.
  // A pixel belongs to the area found so far when its stamp is this fill's.
  if (stamps_.size() != pixels_.size()) stamps_.assign(pixels_.size(), 0);
  // When the counter wraps to 0, stamps of old fills could match again, so all are cleared and
  // counting restarts at 1; 0 stays free for pixels never reached.
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0);
    stamp_ = 1;
  }
  const auto index = [this](int px, int py) { return static_cast<size_t>(py * width_ + px); };
  const auto open = [&](int px, int py) {
    const size_t i = index(px, py);
    return stamps_[i] != stamp_ && pixels_[i] != border;
  };
  spans_.clear();
  todo_.assign(1, {x, y});
  while (!todo_.empty()) {
    const auto [sx, sy] = todo_.back();
    todo_.pop_back();
    // The same run can be queued from more than one span, so a start may already be stamped by
    // now.
    if (!open(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > clipX0_ && open(left - 1, sy)) --left;
    while (right < clipX1_ && open(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) stamps_[index(px, sy)] = stamp_;
    spans_.push_back({sy, left, right});
    // Each run of open pixels above and below the span is a start.
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < clipY0_ || ny > clipY1_) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool isOpen = open(px, ny);
        // Only the first pixel of a run is queued, since its span grows both ways later: open
        // pixels 3 to 5 and 8 to 9 give the starts 3 and 8.
        if (isOpen && !inRun) todo_.emplace_back(px, ny);
        inRun = isOpen;
      }
    }
  }
  const auto rows = fill.tile.size();
  for (const auto& [py, left, right] : spans_) {
    for (int px = left; px <= right; ++px) {
      int colour = fill.colour;
      // The tile is anchored to the screen and not to the area, so neighbouring fills line up.
      // With 4 tile rows, pixel (10, 10) takes row 2 and bit 5. The result is colour 0 or 1.
      if (rows > 0) colour = (fill.tile[static_cast<size_t>(py) % rows] >> (7 - px % 8)) & 1;
      setPixel(px, py, colour);
    }
  }
}

void Graphics::step(int dx, int dy, int n, bool drawing) {
  const int x = penX_ + dx * n, y = penY_ + dy * n;
  if (drawing) {
    line(penX_, penY_, x, y, penColour_);
  }
  // Needed for moves without drawing; after a line the pen is already there.
  penX_ = x, penY_ = y;
}

void Graphics::draw(std::string_view commands) {
  requireActive();
  size_t i = 0;
  const auto number = [&] {
    size_t start = i;
    int n = 0;
    // Without digits the result is 1, so "U" moves one pixel. Reading stops once n reaches 100000,
    // which keeps it from overflowing; a further digit is then taken as a command and raises the
    // error.
    while (i < commands.size() && std::isdigit(static_cast<unsigned char>(commands[i])) &&
           n < 100000) {
      n = n * 10 + (commands[i++] - '0');
    }
    return i == start ? 1 : n;
  };
  while (i < commands.size()) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(commands[i++])));
    if (c == ' ' || c == ';') continue;
    bool drawing = true;
    char command = c;
    if (c == 'B') {
      if (i >= commands.size()) RaiseError(kErrorIllegalFunctionCall);
      drawing = false;
      command = static_cast<char>(std::toupper(static_cast<unsigned char>(commands[i++])));
    }
    // A C after the B prefix is not taken here and ends in the error of the switch.
    if (command == 'C' && drawing) {
      const int colour = number();
      checkColour(colour);
      penColour_ = colour;
      continue;
    }
    int dx = 0, dy = 0;
    switch (command) {
      case 'U':
        dy = -1;
        break;
      case 'D':
        dy = 1;
        break;
      case 'L':
        dx = -1;
        break;
      case 'R':
        dx = 1;
        break;
      default:
        RaiseError(kErrorIllegalFunctionCall);
    }
    step(dx, dy, number(), drawing);
  }
}

void Graphics::cellWritten(int row, int col, const Cell& cell) {
  if (!active()) return;
  // With two colours any foreground shows as 1. The cell's background is not used: clear glyph
  // bits write 0, which wipes what was under the cell.
  const int on = maxColour_ == 1 ? 1 : (cell.fg & 15);
  const int left = (col - 1) * 8, top = (row - 1) * cellHeight_;
  for (int r = 0; r < cellHeight_; ++r) {
    const uint8_t bits = GlyphRow(cellHeight_, cell.ch, r);
    for (int b = 0; b < 8; ++b) setPixel(left + b, top + r, (bits >> (7 - b)) & 1 ? on : 0);
  }
}

}  // namespace mdx
