/*
 * Maps each display mode to its video mode and its need of a palette, and switches the screen
 * over. SetDisplayMode uses both answers and goes from mode to palette to window to clearing.
 */
#include "display/display_mode.h"

#include "display/display_failure.h"
#include "display/screen_layout.h"

namespace mdx {

int VideoModeOf(DisplayMode mode) {
  if (mode == DisplayMode::Cga) return kModeCga;
  if (mode == DisplayMode::Ega) return kModeEga;
  return kModeText;
}

// EgaText keeps the text video mode yet still loads the palette.
bool LoadsPalette(DisplayMode mode) {
  return mode == DisplayMode::Ega || mode == DisplayMode::EgaText;
}

bool IsGraphicsMode(DisplayMode mode) {
  return mode == DisplayMode::Cga || mode == DisplayMode::Ega;
}

void SetDisplayMode(Pc& pc, Settings& settings) {
  InDisplayArea([&] {
    // Written back to the caller's settings, so later drawing with them sees the mode really set.
    if (settings.displayMode == DisplayMode::Unset) settings.displayMode = DisplayMode::Monochrome;
    pc.setVideoMode(VideoModeOf(settings.displayMode));
    if (LoadsPalette(settings.displayMode)) {
      for (int i = 0; i < static_cast<int>(settings.palette.size()); ++i) {
        pc.setPaletteEntry(i, settings.palette[static_cast<size_t>(i)]);
      }
    }
    // The screen is cleared in the board colours; the board window stays selected.
    SelectBoardWindow(Ui{.pc = pc, .displayMode = settings.displayMode});
    pc.screen().clearAll();
    SelectBoardWindow(Ui{.pc = pc, .displayMode = settings.displayMode});
  });
}

}  // namespace mdx
