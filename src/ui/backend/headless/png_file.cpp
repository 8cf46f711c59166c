/*
 * Builds the whole PNG in memory, then writes it out in one go. EncodePng appends the signature
 * and the header, palette, data and end chunks in the order PNG demands, each framed by PutChunk.
 * WritePngFile opens the path only after encoding, so an exception there leaves an existing file
 * untouched.
 */
#include "ui/backend/headless/png_file.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

namespace mdx {

namespace {

// Most significant byte first, as PNG wants: 640 goes out as 00 00 02 80.
void PutU32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // The checksum covers type and data but not the length, so these two are joined first.
  const std::string body = std::string(type, 4) + data;
  out += body;
  PutU32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                          static_cast<uInt>(body.size()))));
}

}  // namespace

std::string EncodePng(const Frame& frame) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutU32(header, static_cast<uint32_t>(frame.width));
  PutU32(header, static_cast<uint32_t>(frame.height));
  header += '\x08';                // bit depth
  header += '\x03';                // indexed colour
  header += std::string(3, '\0');  // deflate, adaptive filtering, no interlace
  PutChunk(png, "IHDR", header);

  std::string palette;
  for (const Rgb& c : frame.palette) {
    palette += static_cast<char>(c.r);
    palette += static_cast<char>(c.g);
    palette += static_cast<char>(c.b);
  }
  PutChunk(png, "PLTE", palette);

  // Every row with filter type 0 (none): attribute runs compress well as they are.
  std::string raw;
  raw.reserve(static_cast<size_t>((frame.width + 1) * frame.height));
  for (int y = 0; y < frame.height; ++y) {
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(&frame.pixels[static_cast<size_t>(y * frame.width)]),
               static_cast<size_t>(frame.width));
  }
  // In: the room in packed. Out: the bytes compress2 really used, hence the resize before the
  // chunk is written.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                9) != Z_OK) {
    throw std::bad_alloc();  // the only failure with a buffer of compressBound's size
  }
  packed.resize(size);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", "");
  return png;
}

std::string WritePngFile(const std::string& path, const Frame& frame) {
  const std::string bytes = EncodePng(frame);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return std::strerror(errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // Saved at once, since fclose may overwrite errno.
  const int err = errno;
  // fclose runs even after a short write, so the handle is released; its own failure counts too,
  // as buffered bytes may only reach the disk here.
  if (std::fclose(out) != 0 || !written) return std::strerror(written ? errno : err);
  return "";
}

}  // namespace mdx
