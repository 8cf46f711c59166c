#pragma once
// The three ways the program recovers from an error: the main recovery (report, then the
// main menu), the display fallback (report, back to "Monochrome", restart) and the
// statistics recovery (report, restart).

#include <new>
#include <stdexcept>
#include <utility>

#include "display/display_failure.h"
#include "game/session.h"
#include "shell/restart.h"
#include "ui/pc/error.h"
#include "ui/pc/pc.h"

namespace mdx {

// Closes channels 8, 9, 1 and 5 and reports the error; the caller goes on at the main menu.
void MainRecovery(Pc& pc, const Settings& settings, const PcError& error);

// Reports the error, shows "Resetting mode to Monochrome." for two seconds, rewrites the
// settings file
// with "Monochrome", "English algebraic" and a zero palette, and restarts. When the file
// cannot be rewritten, that is reported too and the restart carries those settings.
[[noreturn]] void DisplayFallback(Pc& pc, const Settings& settings, const PcError& error);

// Reports the error and restarts; the settings file is not touched.
[[noreturn]] void StatisticsRecovery(Pc& pc, const Settings& settings, const PcError& error);

// The error a failure of the program itself stands for: an index outside a list 9, no
// memory left 7.
inline PcError ErrorOfFailure(const std::exception& failure) {
  if (dynamic_cast<const std::bad_alloc*>(&failure)) return PcError(kErrorOutOfMemory);
  return PcError(kErrorSubscriptOutOfRange);
}

// Runs a step of the statistics area: an error in it is answered by the statistics
// recovery, except a display failure, which keeps its own recovery.
template <typename Step>
void InStatisticsArea(Pc& pc, const Settings& settings, Step&& step) {
  try {
    std::forward<Step>(step)();
  } catch (const DisplayFailure&) {
    throw;
  } catch (const PcError& error) {
    StatisticsRecovery(pc, settings, error);
  }
}

}  // namespace mdx
