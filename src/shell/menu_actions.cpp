#include "shell/menu_actions.h"

namespace mdx {

// Screens still to come: each returns at once, so its entry goes back to its menu.

void ReadSessionGame(Pc& /*pc*/, Session& /*session*/) {}

void FileOpen(Pc& /*pc*/, Session& /*session*/) {}
void FileSave(Pc& /*pc*/, Session& /*session*/) {}
void FileDirectory(Pc& /*pc*/, Session& /*session*/) {}
void FilePurge(Pc& /*pc*/, Session& /*session*/) {}
void FileHeadings(Pc& /*pc*/, Session& /*session*/) {}

void PrintMenu(Pc& /*pc*/, Session& /*session*/) {}
void StatisticsAssembler(Pc& /*pc*/, Session& /*session*/) {}

void EditNew(Pc& /*pc*/, Session& /*session*/) {}
void EditGameFromStart(Pc& /*pc*/, Session& /*session*/) {}
void EditAppend(Pc& /*pc*/, Session& /*session*/) {}
void EditHeadings(Pc& /*pc*/, Session& /*session*/) {}
void EditStartingBoard(Pc& /*pc*/, Session& /*session*/) {}
void EditDocument(Pc& /*pc*/, Session& /*session*/) {}

bool BoardDatabaseQuery(Pc& /*pc*/, Session& /*session*/) { return false; }
void ConvertAsciiFile(Pc& /*pc*/, Session& /*session*/) {}

}  // namespace mdx
