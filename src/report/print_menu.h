#pragma once
// The Print menu of the main menu: the game text, the score sheet, the board, the
// postcard and the captured pieces, each to the screen, the printer or a file.

#include "game/session.h"
#include "ui/pc/pc.h"

namespace mdx {

// Shows "Print Menu: " with the game's directory and name and the menu bar, runs the
// report chosen and comes back, until "Quit".
void PrintMenu(Pc& pc, Session& session);

}  // namespace mdx
