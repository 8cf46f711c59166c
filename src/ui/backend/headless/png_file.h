#pragma once
// A frame as a PNG file: 8-bit indexed colour, one palette entry an attribute, zlib.

#include <string>

#include "ui/pc/frame.h"

namespace mdx {

// The bytes of the PNG file of the frame.
std::string EncodePng(const Frame& frame);

// Writes the frame to path; "" when done, else what went wrong.
std::string WritePngFile(const std::string& path, const Frame& frame);

}  // namespace mdx
