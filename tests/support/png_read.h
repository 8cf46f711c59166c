#pragma once
// Reads a PNG file back into pixels, for comparing frames as decoded pixels: 8-bit indexed
// or RGB, any filter, no interlace (what the program and the reference files use).

#include <cstdint>
#include <string>
#include <vector>

namespace mdx::test {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Pixel&) const = default;
};

struct Image {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;  // row by row
  std::string error;          // "" when the file was read
  Pixel at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

Image DecodePng(const std::string& bytes);
Image ReadPng(const std::string& path);

// The first pixel in which two images differ, as "x,y", or "" when they are equal (a size
// difference is named too).
std::string FirstDifference(const Image& a, const Image& b);

}  // namespace mdx::test
