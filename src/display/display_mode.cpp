#include "display/display_mode.h"

#include "base/text.h"
#include "display/display_failure.h"
#include "display/screen_layout.h"

namespace mdx {

std::string NormaliseDisplayMode(std::string_view name) {
  const std::string upper = upperCase(name);
  if (upper == "CGA") return std::string(kModeNameCga);
  if (upper == "EGA" || upper == "VGA") return std::string(kModeNameEga);
  if (upper == "EGA TEXT MODE") return std::string(kModeNameEgaText);
  return std::string(kModeNameMonochrome);
}

int VideoModeOf(std::string_view mode) {
  if (mode == kModeNameCga) return kModeCga;
  if (mode == kModeNameEga) return kModeEga;
  return kModeText;
}

bool LoadsPalette(std::string_view mode) {
  return mode == kModeNameEga || mode == kModeNameEgaText;
}

void SetDisplayMode(Pc& pc, Settings& settings) {
  InDisplayArea([&] {
    settings.displayMode = NormaliseDisplayMode(settings.displayMode);
    pc.setVideoMode(VideoModeOf(settings.displayMode));
    if (LoadsPalette(settings.displayMode)) {
      for (int i = 0; i < static_cast<int>(settings.palette.size()); ++i) {
        pc.setPaletteEntry(i, settings.palette[static_cast<size_t>(i)]);
      }
    }
    // The screen is cleared in the board colours; the board window stays selected.
    SelectBoardWindow(pc, settings.displayMode);
    pc.screen().clearAll();
    SelectBoardWindow(pc, settings.displayMode);
  });
}

}  // namespace mdx
