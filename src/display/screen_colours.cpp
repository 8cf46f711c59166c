/*
 * Looks up a foreground and background pair by display mode and role in a constant table, then
 * passes the screen just the halves that hold a colour.
 */
#include "display/screen_colours.h"

#include <array>

namespace mdx {

namespace {

struct ModeColours {
  DisplayMode mode;
  // Indexed by ColourRole.
  std::array<ColourSetting, 5> roles;
};

constexpr ColourSetting kLeave{};

// Each row follows the order of ColourRole, since the role's value is the index; a new role needs
// a column in every row.
const std::array<ModeColours, 4> kModeColours = {{
    {DisplayMode::Cga, {kLeave, kLeave, kLeave, kLeave, kLeave}},
    {DisplayMode::Ega,
     {ColourSetting{5, -1}, ColourSetting{6, -1}, ColourSetting{5, -1}, kLeave, kLeave}},
    {DisplayMode::Monochrome,
     {ColourSetting{3, 4}, ColourSetting{14, 0}, ColourSetting{7, 1}, ColourSetting{15, 4},
      ColourSetting{0, 4}}},
    {DisplayMode::EgaText,
     {ColourSetting{5, 1}, ColourSetting{6, 0}, ColourSetting{5, 2}, ColourSetting{3, 1},
      ColourSetting{4, 1}}},
}};

}  // namespace

ColourSetting ColoursOf(DisplayMode mode, ColourRole role) {
  // Row 2 is Monochrome, the fallback for a mode without a row, so the index must follow if rows
  // move.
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
