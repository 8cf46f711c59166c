#pragma once
// The operations behind the menu entries. Each is called by its menu and returns to it;
// the menus decide where the user goes next. Those whose screens are not built yet return
// at once.

#include "game/session.h"
#include "ui/pc/pc.h"

namespace mdx {

// Reads the game file at session.gameFilePath into the game in memory (the command-line
// game at start-up).
void ReadSessionGame(Pc& pc, Session& session);

// File menu.
void FileOpen(Pc& pc, Session& session);
void FileSave(Pc& pc, Session& session);
void FileDirectory(Pc& pc, Session& session);
void FilePurge(Pc& pc, Session& session);
void FileHeadings(Pc& pc, Session& session);

// Main menu.
void PrintMenu(Pc& pc, Session& session);
// The statistics assembler; the shell saves and restores the game's headings around it.
void StatisticsAssembler(Pc& pc, Session& session);

// Edit menu.
void EditNew(Pc& pc, Session& session);
void EditGameFromStart(Pc& pc, Session& session);
void EditAppend(Pc& pc, Session& session);
void EditHeadings(Pc& pc, Session& session);
void EditStartingBoard(Pc& pc, Session& session);
void EditDocument(Pc& pc, Session& session);

// Utility menu. Board DB runs the board database query with the remembered search (the
// game directory, "????????" and "GAM" the first time) and reads the game the user chose
// to load; true when it was read, and the game is then named after the file found. A
// failed read leaves the game in memory and its name as they were.
bool UtilityBoardDatabase(Pc& pc, Session& session);
void ConvertAsciiFile(Pc& pc, Session& session);

}  // namespace mdx
