#pragma once
// The Print menu of the main menu: the game text, the score sheet, the board, the
// postcard and the captured pieces, each to the screen, the printer or a file.

#include "report/report_source.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// Shows "Print Menu: " with the game's directory and name and the menu bar, runs the
// report chosen and comes back, until "Quit".
void PrintMenu(const Ui& ui, GameContext& ctx, const Settings& settings);

}  // namespace mdx
