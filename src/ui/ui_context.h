#pragma once
// What every screen routine works with: the emulated PC, whether a mouse is there and the
// display mode in force.

#include "ui/pc/pc.h"

namespace mdx {

// The four display modes. Unset stands for settings that name no mode yet (before any are
// read, or while a fault in the settings file is reported before the display is set up): it
// takes the Monochrome colours and becomes Monochrome when the display is set up. The
// names exist only in the settings file and on the options screen.
enum class DisplayMode { Unset, Monochrome, EgaText, Cga, Ega };

inline constexpr DisplayMode kNoDisplayMode = DisplayMode::Unset;

// The user interface's context: built once a run from the PC, the mouse found at start-up
// and the settings' display mode (held by reference, so the mode set up at start-up is the
// one in force; the colours follow from it), and passed by reference to the routines that
// read keys and clicks or draw.
struct Ui {
  Pc& pc;
  int mouseFlag = 0;  // mouse buttons found at start-up, 0 without a mouse
  const DisplayMode& displayMode = kNoDisplayMode;

  // The same screen with the mouse left out, for the waits that take no clicks.
  Ui withoutMouse() const { return {pc, 0, displayMode}; }
};

}  // namespace mdx
