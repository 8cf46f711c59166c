#pragma once
// The three ways the program recovers from an error: the main recovery (report, then the
// main menu), the display fallback (report, back to "Monochrome", restart) and the
// statistics area, which puts the game's headings back and leaves the rest to the main
// recovery.

#include <new>
#include <stdexcept>
#include <utility>

#include "game/session.h"
#include "shell/restart.h"
#include "ui/pc/error.h"
#include "ui/pc/pc.h"

namespace mdx {

// Drops what the operation in progress had open on channels 8, 9, 1 and 5, so that a
// half-written file never replaces an old one.
void AbandonOperationFiles(Pc& pc);

// Closes channels 8, 9, 1 and 5 and reports the error (naming the game file whose reading
// failed, if it was one); the caller goes on at the main menu.
void MainRecovery(Pc& pc, const Settings& settings, const PcError& error);

// Reports the error, shows "Resetting mode to Monochrome." for two seconds, rewrites the
// settings file
// with "Monochrome", "English algebraic" and a zero palette, and restarts. When the file
// cannot be rewritten, that is reported too and the restart carries those settings.
[[noreturn]] void DisplayFallback(Pc& pc, const Settings& settings, const PcError& error);

// The error a failure of the program itself stands for: an index outside a list 9, no
// memory left 7.
inline PcError ErrorOfFailure(const std::exception& failure) {
  if (dynamic_cast<const std::bad_alloc*>(&failure)) return PcError(kErrorOutOfMemory);
  return PcError(kErrorSubscriptOutOfRange);
}

// Runs a step of the statistics area (the statistics, File > Headings, File > Purge),
// which reads other games' headings: the game's headings and owner line are saved first
// and put back afterwards, unless the step returns true (it read a whole game, whose
// headings are now the game's). An error is passed on after they were put back, so the
// main recovery reports it and the program goes on at the main menu with the game in
// memory as it was.
template <typename Step>
void InStatisticsArea(GameRecord& game, Step&& step) {
  const auto savedHeadings = game.headings;
  const auto savedOwner = game.ownerName;
  bool keep = false;
  try {
    keep = std::forward<Step>(step)();
  } catch (...) {
    game.headings = savedHeadings;
    game.ownerName = savedOwner;
    throw;
  }
  if (!keep) {
    game.headings = savedHeadings;
    game.ownerName = savedOwner;
  }
}

}  // namespace mdx
