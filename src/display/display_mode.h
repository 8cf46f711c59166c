#pragma once
// The four display modes, their screens and the palette load that goes with them.

#include <string>
#include <string_view>

#include "game/session.h"
#include "ui/pc/pc.h"

namespace mdx {

inline constexpr std::string_view kModeNameCga = "CGA";
inline constexpr std::string_view kModeNameEga = "EGA";
inline constexpr std::string_view kModeNameEgaText = "EGA text mode";
inline constexpr std::string_view kModeNameMonochrome = "Monochrome";

// The stored name of a mode as typed in any letter case: "CGA"; "EGA" or "VGA" as "EGA";
// "EGA TEXT MODE" as "EGA text mode"; anything else as "Monochrome".
std::string NormaliseDisplayMode(std::string_view name);

// The video mode a normalised mode name needs (text, CGA or EGA graphics).
int VideoModeOf(std::string_view mode);

// Whether the mode loads the seven palette colours (the two EGA modes).
bool LoadsPalette(std::string_view mode);

// Sets up the screen for settings.displayMode, which is normalised in place: the video
// mode, the palette (EGA modes, attributes 0 to 6 in that order), the board window and its
// colours, then a cleared screen. A mode the screen cannot show fails with error 5, raised
// as a DisplayFailure.
void SetDisplayMode(Pc& pc, Settings& settings);

}  // namespace mdx
