#pragma once
// The one mapping from the PC's colours to red, green and blue, for the terminal, the window
// and the PNG frame alike.

#include <cstdint>

namespace mdx {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// An EGA colour number is six bits rgbRGB: the capitals weigh two thirds of full intensity,
// the small letters one third. Bits above the sixth are ignored.
constexpr Rgb EgaRgb(int egaColour) {
  const auto channel = [egaColour](int high, int low) {
    return static_cast<uint8_t>(((egaColour >> high) & 1) * 0xAA + ((egaColour >> low) & 1) * 0x55);
  };
  return Rgb{channel(2, 5), channel(1, 4), channel(0, 3)};
}

}  // namespace mdx
