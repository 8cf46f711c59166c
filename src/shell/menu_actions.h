#pragma once
// The operations behind the menu entries. Each is called by its menu and returns to it;
// the menus decide where the user goes next. Those whose screens are not built yet return
// at once.

#include "game/session.h"
#include "ui/pc/pc.h"

namespace mdx {

// Reads the game file at session.gameFilePath into the game in memory (the command-line
// game at start-up, the game a board database query chose).
void ReadSessionGame(Pc& pc, Session& session);

// File menu.
void FileOpen(Pc& pc, Session& session);
void FileSave(Pc& pc, Session& session);
void FileDirectory(Pc& pc, Session& session);
void FilePurge(Pc& pc, Session& session);
void FileHeadings(Pc& pc, Session& session);

// Main menu (the Print menu is the report layer's PrintMenu).
// The statistics assembler; the shell saves and restores the game's headings around it.
void StatisticsAssembler(Pc& pc, Session& session);

// Edit menu (Document is the importer's EditDocument).
void EditNew(Pc& pc, Session& session);
void EditGameFromStart(Pc& pc, Session& session);
void EditAppend(Pc& pc, Session& session);
void EditHeadings(Pc& pc, Session& session);
void EditStartingBoard(Pc& pc, Session& session);

// Utility menu (ASCII Cvt is the importer's ConvertAsciiFile). The board database query
// returns true when the user chose a game; the remembered Board DB directory, name and
// extension then name it.
bool BoardDatabaseQuery(Pc& pc, Session& session);

}  // namespace mdx
