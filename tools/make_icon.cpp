// Writes the program's desktop icon: the knight of the "EGA" piece images on a light
// square, drawn by the same routines as the board and scaled to SIZE x SIZE pixels.
//   mardovex-icon OUT.png [SIZE]

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "display/display_mode.h"
#include "display/graphics_board.h"
#include "ui/backend/headless/png_file.h"
#include "ui/pc/backend.h"
#include "ui/pc/file_system.h"
#include "ui/pc/frame.h"
#include "ui/pc/pc.h"
#include "ui/pc/video_mode.h"

namespace {

// A screen that can show every mode and never has input.
class IconBackend : public mdx::Backend {
 public:
  void present(const mdx::Pc&) override {}
  bool deliverInput(mdx::Pc&, bool) override { return false; }
  bool supportsVideoMode(int) const override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: mardovex-icon OUT.png [SIZE]\n";
    return 2;
  }
  const int size = argc == 3 ? std::atoi(argv[2]) : 64;
  if (size < 16 || size > 1024) {
    std::cerr << "mardovex-icon: SIZE must be 16 to 1024\n";
    return 2;
  }
  IconBackend backend;
  mdx::PcOptions options;
  options.mouse = false;
  options.printer.clear();
  mdx::Pc pc(backend, std::make_unique<mdx::MemoryFileSystem>(), options);
  mdx::Settings settings;
  settings.displayMode = mdx::DisplayMode::Ega;
  // A light square in tan (EGA colour 46), Black's pieces in black.
  settings.palette = {0, 46, 1, 63, 0, 3, 6};
  mdx::SetDisplayMode(pc, settings);
  // b1: a light square, Black's knight ("9").
  const int rank = 1, file = 2;
  mdx::DrawGraphicsSquare(pc, settings, rank, file, '9', 0);
  const mdx::Frame shown = mdx::ShownFrame(pc);
  const mdx::SquareOrigin at = mdx::GraphicsSquareOrigin(settings, rank, file, 0);
  const int width = 32, height = 28;  // an "EGA" square
  mdx::Frame icon;
  icon.width = size;
  icon.height = size;
  icon.palette = shown.palette;
  icon.pixels.resize(static_cast<size_t>(size) * static_cast<size_t>(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      icon.pixels[static_cast<size_t>(y * size + x)] = static_cast<uint8_t>(
          shown.at(at.x + x * width / size, at.y - height + 1 + y * height / size));
  const std::string error = mdx::WritePngFile(argv[1], icon);
  if (!error.empty()) {
    std::cerr << "mardovex-icon: " << error << "\n";
    return 1;
  }
  return 0;
}
