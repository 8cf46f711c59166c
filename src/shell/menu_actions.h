#pragma once
// The operations behind the menu entries. Each is called by its menu and returns to it;
// the menus decide where the user goes next. Those whose screens are not built yet return
// at once.

#include "boarddb/board_db_memory.h"
#include "editor/edit_game.h"
#include "editor/engine_keys.h"
#include "files/picker_memory.h"
#include "game/session.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// Reads the game file at ctx.gameFilePath into the game in memory (the command-line game
// at start-up, the game a board database query chose).
void ReadSessionGame(Pc& pc, GameContext& ctx, const Settings& settings);

// File menu (Open and Save are OpenGame and SaveGame, Directory is the utilities'
// DirectoryUtility). Purge runs the purge utility in the statistics area.
void FilePurge(const Ui& ui, GameContext& ctx, Settings& settings);
void FileHeadings(const Ui& ui, GameContext& ctx, Settings& settings, PickerMemory& picker);

// Edit menu (Headings is the HeadingEditor, Document the importer's EditDocument). The
// editor's F3, F4 and F5 use the services.
void EditNew(const Ui& ui, GameContext& ctx, Settings& settings, EditorServices services);
void EditGameFromStart(const Ui& ui, GameContext& ctx, Settings& settings, EditorServices services);
void EditAppend(const Ui& ui, GameContext& ctx, Settings& settings, EditorServices services);
void EditStartingBoard(const Ui& ui, GameContext& ctx, const Settings& settings);

// Utility menu (ASCII Cvt is the importer's ConvertAsciiFile). Board DB runs the board database
// query with the remembered search (the game directory, "????????" and "GAM" the first time) and
// reads the game the user chose to load; true when it was read, and the game is then named after
// the file found. A failed read leaves the game in memory and its name as they were.
bool UtilityBoardDatabase(const Ui& ui, GameContext& ctx, Settings& settings,
                          BoardDbMemory& boardDb);

}  // namespace mdx
