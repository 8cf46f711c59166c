#pragma once
// Building the main screen for the display mode: used at start-up and after the DOS Shell.

#include "game/session.h"
#include "ui/pc/pc.h"

namespace mdx {

// SetDisplayMode, the labels, the empty board with the score frame and message area, and
// the position of the game in memory. A failure leaves as a DisplayFailure.
void BuildScreen(Pc& pc, const GameContext& ctx, Settings& settings);

}  // namespace mdx
