/*
 * Turns the machine's screen state into one frame of palette indexes. ShownFrame reads the palette
 * entries, then draws the text cells through TextFrame or copies the graphics pixels. The mouse
 * pointer goes on last and only into the returned frame, so the screen and the graphics buffer
 * stay as they were. Text rows and columns count from 1, pixels from 0.
 */
#include "ui/pc/frame.h"

#include <algorithm>

#include "ui/pc/font.h"
#include "ui/pc/pc.h"

namespace mdx {

namespace {

constexpr int kTextCellHeight = 14;

void DrawTextCell(Frame& frame, int row, int col, const Cell& cell) {
  const int fg = cell.fg & 15, bg = cell.bg & 7;
  // Row 2, column 3 starts at pixel (16, 14). Nothing is clipped here, so the cell must lie on the
  // frame.
  const int left = (col - 1) * 8, top = (row - 1) * kTextCellHeight;
  for (int r = 0; r < kTextCellHeight; ++r) {
    const uint8_t bits = GlyphRow(kTextCellHeight, cell.ch, r);
    uint8_t* out = &frame.pixels[static_cast<size_t>((top + r) * frame.width + left)];
    for (int b = 0; b < 8; ++b) out[b] = static_cast<uint8_t>((bits >> (7 - b)) & 1 ? fg : bg);
  }
}

std::array<Rgb, 16> PaletteColours(const std::array<int, 16>& palette) {
  std::array<Rgb, 16> colours{};
  for (size_t i = 0; i < 16; ++i) colours[i] = EgaRgb(palette[i]);
  return colours;
}

}  // namespace

void ComposePointer(Frame& frame, const CursorShape& shape, int x, int y, int white) {
  for (int row = 0; row < 16; ++row) {
    const int py = y - shape.hotY + row;
    if (py < 0 || py >= frame.height) continue;
    const uint16_t screen = shape.mask[static_cast<size_t>(row)];
    const uint16_t cursor = shape.mask[static_cast<size_t>(16 + row)];
    for (int bit = 0; bit < 16; ++bit) {
      const int px = x - shape.hotX + bit;
      if (px < 0 || px >= frame.width) continue;
      const bool s = (screen >> (15 - bit)) & 1, c = (cursor >> (15 - bit)) & 1;
      uint8_t& p = frame.pixels[static_cast<size_t>(py * frame.width + px)];
      // For a pixel of 1 and white 15, the bits s, c give: 1, 0 keeps 1; 0, 0 gives 0; 0, 1 gives
      // 15; 1, 1 inverts to 14.
      p = static_cast<uint8_t>((s ? p : 0) ^ (c ? white : 0));
    }
  }
}

Frame TextFrame(const TextScreen& screen, const std::array<int, 16>& palette) {
  Frame frame;
  frame.width = TextScreen::kCols * 8;
  frame.height = TextScreen::kRows * kTextCellHeight;
  frame.pixels.assign(static_cast<size_t>(frame.width * frame.height), 0);
  frame.palette = PaletteColours(palette);
  for (int row = 1; row <= TextScreen::kRows; ++row)
    for (int col = 1; col <= TextScreen::kCols; ++col)
      DrawTextCell(frame, row, col, screen.at(row, col));
  return frame;
}

Frame ShownFrame(const Pc& pc) {
  std::array<int, 16> palette{};
  for (int a = 0; a < 16; ++a) palette[static_cast<size_t>(a)] = pc.paletteEntry(a);
  const Graphics& graphics = pc.graphics();
  const Mouse& mouse = pc.mouse();
  if (!graphics.active()) {
    Frame frame = TextFrame(pc.screen(), palette);
    if (mouse.visible()) {
      // The driver's text pointer: 8 x 8 cells on its 640 x 200 virtual screen.
      const int row = std::clamp(mouse.y() / 8 + 1, 1, TextScreen::kRows);
      const int col = std::clamp(mouse.x() / 8 + 1, 1, TextScreen::kCols);
      Cell cell = pc.screen().at(row, col);
      // XOR 7 leaves the foreground's intensity bit alone: 14 becomes 9, and a background of 1
      // becomes 6.
      cell.fg = static_cast<uint8_t>((cell.fg & 15) ^ 7);
      cell.bg = static_cast<uint8_t>((cell.bg & 7) ^ 7);
      DrawTextCell(frame, row, col, cell);
    }
    return frame;
  }
  Frame frame;
  frame.width = graphics.width();
  frame.height = graphics.height();
  frame.pixels = graphics.pixels();
  const bool twoColours = graphics.maxColour() == 1;
  if (twoColours) {
    // Entry 0 is already black by default; 63 has all six colour bits set, which makes 255 in each
    // channel.
    frame.palette[1] = EgaRgb(63);
  } else {
    frame.palette = PaletteColours(palette);
  }
  if (mouse.visible())
    ComposePointer(frame, mouse.cursor(), mouse.x(), mouse.y(), twoColours ? 1 : 15);
  return frame;
}

}  // namespace mdx
