#pragma once
// The screen as the user sees it, in pixels: the graphics modes' pixels, or the text screen
// drawn in the 8 x 14 font at 640 x 350, with the mouse pointer composed over it as the
// driver shows it. The window shows this frame and a headless run writes it as a PNG.

#include <array>
#include <cstdint>
#include <vector>

#include "ui/pc/ega_colour.h"
#include "ui/pc/mouse.h"
#include "ui/pc/text_screen.h"

namespace mdx {

class Pc;

struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;    // attributes 0..15, row by row from the top
  std::array<Rgb, 16> palette{};  // the colour each attribute shows
  int at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  Rgb rgb(int x, int y) const { return palette[static_cast<size_t>(at(x, y) & 15)]; }
  bool operator==(const Frame&) const = default;
};

// The graphics pointer over a frame: the 16 x 16 masks placed with the hot spot at (x, y);
// screen bit s and cursor bit c over pixel p give (s ? p : 0) XOR (c ? white : 0). Pixels
// off the frame are dropped.
void ComposePointer(Frame& frame, const CursorShape& shape, int x, int y, int white);

// The text screen drawn in 8 x 14 cells at 640 x 350, each cell's foreground (& 15) on its
// background, with the attribute colours of the palette (EGA colours).
Frame TextFrame(const TextScreen& screen, const std::array<int, 16>& palette);

// What the user sees now: in CGA the 640 x 200 pixels (0 black, 1 white), in EGA the
// 640 x 350 pixels in the palette's colours, in the text modes TextFrame; the pointer, when
// the driver shows it, composed by its shape in the graphics modes (white = 1 in CGA, 15 in
// EGA) and as its cell in inverted colours (foreground and background XOR 7) in the text
// modes.
Frame ShownFrame(const Pc& pc);

}  // namespace mdx
