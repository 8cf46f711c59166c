/*
 * Turns PNG bytes into rows of RGB pixels and finds where two such images differ. The decoder
 * first walks the chunks, gathering header, palette and compressed data, then inflates the data
 * once and undoes the row filters from top to bottom, since a row may depend on the one above.
 * Failures come back as an Image with error set; check it before comparing, because failed images
 * are all 0x0 and so count as equal.
 */
#include "support/png_read.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace mdx::test {

namespace {

// Big-endian: the bytes 0, 0, 1, 0 give 256. The cast keeps a byte above 127 from being
// sign-extended into the higher bits.
uint32_t U32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(s[at + i]);
  return v;
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For 10, 20, 12 the
// estimate is 18, the distances are 8, 2 and 6, and b wins.
int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

Image Fail(const std::string& why) {
  Image image;
  image.error = why;
  return image;
}

}  // namespace

Image DecodePng(const std::string& bytes) {
  if (bytes.size() < 8 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return Fail("not a PNG");
  Image image;
  int depth = 0, type = 0;
  std::vector<Pixel> palette;
  std::string packed;
  // The 12 bytes around a chunk's data are its length, its kind and a trailing checksum, which is
  // stepped over unread.
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const uint32_t length = U32(bytes, at);
    const std::string kind = bytes.substr(at + 4, 4);
    const std::string data = bytes.substr(at + 8, length);
    at += 12 + length;
    if (kind == "IHDR") {
      image.width = static_cast<int>(U32(data, 0));
      image.height = static_cast<int>(U32(data, 4));
      depth = static_cast<uint8_t>(data[8]);
      type = static_cast<uint8_t>(data[9]);
      if (data[12] != 0) return Fail("interlaced");
    } else if (kind == "PLTE") {
      for (size_t i = 0; i + 2 < data.size(); i += 3)
        palette.push_back({static_cast<uint8_t>(data[i]), static_cast<uint8_t>(data[i + 1]),
                           static_cast<uint8_t>(data[i + 2])});
    } else if (kind == "IDAT") {
      // The IDAT chunks are pieces of one zlib stream, so they are joined before inflating.
      packed += data;
    }
  }
  // Also reached when no IHDR was found, as depth is then still 0.
  if (depth != 8 || (type != 2 && type != 3)) return Fail("not 8-bit indexed or RGB");
  const size_t channels = type == 2 ? 3 : 1;
  const size_t stride = static_cast<size_t>(image.width) * channels;
  // Each row has a filter byte in front: 4x2 RGB pixels need (12 + 1) * 2 = 26 bytes.
  std::string raw((stride + 1) * static_cast<size_t>(image.height), '\0');
  uLongf size = static_cast<uLongf>(raw.size());
  if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                 reinterpret_cast<const Bytef*>(packed.data()),
                 static_cast<uLong>(packed.size())) != Z_OK ||
      size != raw.size())
    return Fail("bad image data");
  // The row above the first one counts as all zeros.
  std::vector<uint8_t> previous(stride, 0), row(stride);
  for (int y = 0; y < image.height; ++y) {
    const size_t base = static_cast<size_t>(y) * (stride + 1);
    const int filter = static_cast<uint8_t>(raw[base]);
    for (size_t i = 0; i < stride; ++i) {
      const int x = static_cast<uint8_t>(raw[base + 1 + i]);
      const int a = i >= channels ? row[i - channels] : 0, b = previous[i];
      const int c = i >= channels ? previous[i - channels] : 0;
      const int predictors[5] = {0, a, b, (a + b) / 2, Paeth(a, b, c)};
      if (filter > 4) return Fail("bad filter");
      // The sum wraps at 256, as the filters require: 200 + 100 is stored as 44.
      row[i] = static_cast<uint8_t>(x + predictors[filter]);
    }
    for (int x = 0; x < image.width; ++x) {
      if (type == 2) {
        const size_t i = static_cast<size_t>(x) * 3;
        image.pixels.push_back({row[i], row[i + 1], row[i + 2]});
      } else {
        if (row[static_cast<size_t>(x)] >= palette.size()) return Fail("index past the palette");
        image.pixels.push_back(palette[row[static_cast<size_t>(x)]]);
      }
    }
    previous = row;
  }
  return image;
}

Image ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return DecodePng(bytes.str());
}

std::string FirstDifference(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) {
    return "size " + std::to_string(a.width) + "x" + std::to_string(a.height) + " against " +
           std::to_string(b.width) + "x" + std::to_string(b.height);
  }
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (!(a.at(x, y) == b.at(x, y))) return std::to_string(x) + "," + std::to_string(y);
  return "";
}

}  // namespace mdx::test
