#pragma once
// The four display modes, their screens and the palette load that goes with them.

#include "game/session.h"
#include "ui/pc/pc.h"

namespace mdx {

// The video mode a display mode needs (text, CGA or EGA graphics).
int VideoModeOf(DisplayMode mode);

// Whether the mode loads the seven palette colours (the two EGA modes).
bool LoadsPalette(DisplayMode mode);

// Whether the board is drawn with graphics ("CGA" and "EGA").
bool IsGraphicsMode(DisplayMode mode);

// Sets up the screen for settings.displayMode, which becomes Monochrome in place when it is
// Unset: the video mode, the palette (EGA modes, attributes 0 to 6 in that order), the board
// window and its colours, then a cleared screen. A mode the screen cannot show fails with
// error 5, raised as a DisplayFailure.
void SetDisplayMode(Pc& pc, Settings& settings);

}  // namespace mdx
