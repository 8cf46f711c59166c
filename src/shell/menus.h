#pragma once
// The main menu and the File, Edit and Utility menus.

#include <string>

#include "game/session.h"
#include "shell/program.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// The main menu's header: title, "  « Move #", the move number of the ply, "»  ", the game
// directory and the game name.
std::string MainMenuHeader(const GameContext& ctx, const Settings& settings);

enum class MenuOutcome { Stay, Quit };

// One pass of the main menu loop: header, bar, and the action chosen. Quit when the user
// confirmed leaving. Errors leave to the caller, which recovers.
MenuOutcome MainMenuPass(const Ui& ui, Program& program);

// Quit, from the menu or by closing the window: true when the user confirmed leaving (the
// farewell is then shown). A game with changes not saved asks once whether to drop them,
// kept unless the answer is Y; any other game asks the Exit dialog.
bool QuitConfirmed(const Ui& ui, Program& program);

// The sub-menus; each returns to the main menu. The Edit menu takes the main menu's choice,
// so "G" or "A" (from a click on the board) run Game or Append without its bar.
void FileMenu(const Ui& ui, Program& program);
void EditMenu(const Ui& ui, Program& program, std::string choice);
// Options ends in a restart (RestartProgram).
void UtilityMenu(const Ui& ui, Program& program);
void DosShell(Pc& pc, const GameContext& ctx, Settings& settings);
// The statistics assembler in the statistics area: the game keeps its headings, after an
// error too.
void Statistics(const Ui& ui, GameContext& ctx, Settings& settings);

}  // namespace mdx
