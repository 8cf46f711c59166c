#pragma once
// The code-page-437 fonts of the graphics screens and the window: 8 x 8 (CGA) and 8 x 14
// (EGA, and the text modes in a window). Generated data, see scripts/make_fonts.py.

#include <array>
#include <cstddef>
#include <cstdint>

namespace mdx {

// One glyph a byte, one byte a pixel row from the top, the most significant bit leftmost.
extern const std::array<std::array<uint8_t, 8>, 256> kFont8x8;
extern const std::array<std::array<uint8_t, 14>, 256> kFont8x14;

// Row `row` (from 0) of the glyph of `ch` in the font of the given cell height (8 or 14).
inline uint8_t GlyphRow(int cellHeight, uint8_t ch, int row) {
  return cellHeight == 8 ? kFont8x8[ch][static_cast<size_t>(row)]
                         : kFont8x14[ch][static_cast<size_t>(row)];
}

}  // namespace mdx
