#pragma once
// A restart of the program from the beginning of start-up: thrown by Utility > Options and
// the display fallback, caught by the run loop in main, which builds a fresh Program and
// starts again in the same process without the command-line game.

#include <optional>

#include "game/session.h"
#include "ui/pc/pc.h"

namespace mdx {

struct RestartProgram {
  // Set when the settings file could not take the settings the fresh start needs (those of
  // the display fallback): that start takes them instead of the file's, which would only
  // fail the same way again.
  std::optional<Settings> settings;
};

// Puts the machine back as a fresh start finds it: every channel closed, the text mode,
// the default palette and colours, the whole screen as the window.
void ResetMachineForRestart(Pc& pc);

}  // namespace mdx
