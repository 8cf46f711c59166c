#include "display/screen_colours.h"

#include <array>
#include <string_view>

#include "display/display_mode.h"

namespace mdx {

namespace {

struct ModeColours {
  std::string_view mode;
  // Indexed by ColourRole.
  std::array<ColourSetting, 5> roles;
};

constexpr ColourSetting kLeave{};

const std::array<ModeColours, 4> kModeColours = {{
    {kModeNameCga, {kLeave, kLeave, kLeave, kLeave, kLeave}},
    {kModeNameEga,
     {ColourSetting{5, -1}, ColourSetting{6, -1}, ColourSetting{5, -1}, kLeave, kLeave}},
    {kModeNameMonochrome,
     {ColourSetting{3, 4}, ColourSetting{14, 0}, ColourSetting{7, 1}, ColourSetting{15, 4},
      ColourSetting{0, 4}}},
    {kModeNameEgaText,
     {ColourSetting{5, 1}, ColourSetting{6, 0}, ColourSetting{5, 2}, ColourSetting{3, 1},
      ColourSetting{4, 1}}},
}};

}  // namespace

ColourSetting ColoursOf(std::string_view mode, ColourRole role) {
  const ModeColours* found = &kModeColours[2];
  for (const auto& entry : kModeColours) {
    if (entry.mode == mode) found = &entry;
  }
  return found->roles[static_cast<size_t>(role)];
}

void ApplyColours(Pc& pc, ColourSetting colours) {
  if (colours.fg >= 0) pc.screen().foreground(colours.fg);
  if (colours.bg >= 0) pc.screen().background(colours.bg);
}

}  // namespace mdx
