#pragma once
// The Print menu of the main menu: the game text, the score sheet, the board, the
// postcard and the captured pieces, each to the screen, the printer or a file.

#include "report/report_source.h"
#include "ui/pc/pc.h"

namespace mdx {

// Shows "Print Menu: " with the game's directory and name and the menu bar, runs the
// report chosen and comes back, until "Quit".
void PrintMenu(Pc& pc, GameContext& ctx, const Settings& settings, int mouseFlag);

}  // namespace mdx
