#include "shell/menu_actions.h"

#include "display/screen_layout.h"
#include "editor/edit_game.h"
#include "editor/heading_editor.h"
#include "game/game_operations.h"
#include "shell/game_file_screens.h"
#include "ui/input.h"
#include "ui/pc/error.h"

namespace mdx {

void ReadSessionGame(Pc& pc, Session& session) {
  try {
    ReadGameOnScreen(pc, session, session.gameFilePath);
  } catch (const PcError&) {
    // The callers name the game after the file before it is read. A file that is there
    // but could not be read must not stay the game's name, or the next save would replace
    // it; a missing one may keep it (the save then creates it).
    if (pc.dos().fileExists(session.gameFilePath)) {
      session.gameName = "*";
      session.gameFilePath.clear();
    }
    throw;
  }
}

void FileOpen(Pc& pc, Session& session) { OpenGame(pc, session); }
void FileSave(Pc& pc, Session& session) { SaveGame(pc, session); }

// Screens still to come: each returns at once, so its entry goes back to its menu.

void FileDirectory(Pc& /*pc*/, Session& /*session*/) {}
void FilePurge(Pc& /*pc*/, Session& /*session*/) {}
void FileHeadings(Pc& /*pc*/, Session& /*session*/) {}

void StatisticsAssembler(Pc& /*pc*/, Session& /*session*/) {}

bool BoardDatabaseQuery(Pc& /*pc*/, Session& /*session*/) { return false; }

// The Edit menu has cleared the message area before each of these.

void EditNew(Pc& pc, Session& session) {
  pc.screen().printLine("Clearing move/annotation data");
  session.gameName = "";
  ClearGameOnScreen(pc, session);
  ClearMessageArea(pc, session.settings.displayMode);
  // The previous game's headings are offered as they are.
  HeadingEditor(pc, session);
  EditGame(pc, session);
}

void EditGameFromStart(Pc& pc, Session& session) {
  ResetToInitialPositionOnScreen(pc, session);
  EditGame(pc, session);
}

// Editing goes on at the current ply on the board in memory; a record never entered or
// loaded starts at ply 1, any other lists its moves so far first.
void EditAppend(Pc& pc, Session& session) {
  GameRecord& game = session.game;
  EditorState& editor = session.editor;
  editor.documentMode = 0;
  if (game.ply == 0) {
    game.ply = 1;
    game.annotationPointer = 1;
    editor.redisplayFlag = 0;
  } else {
    editor.redisplayFlag = 1;
  }
  EditGame(pc, session);
}

void EditHeadings(Pc& pc, Session& session) { HeadingEditor(pc, session); }

// The board as it stands (set up by the board editor once there is one) may become the
// starting position of a new game.
void EditStartingBoard(Pc& pc, Session& session) {
  pc.screen().locate(kMessageBottom, 1);
  pc.screen().print("Do you wish to store this as the starting board position (Y/<N>)?");
  const std::string answer = ONEKEY2(pc, session.mouseFlag);
  if (answer == "Y" || answer == "y") {
    ClearMessageWindow(pc);
    pc.screen().printLine("Saving initial board position as annotation #1");
    StoreStartingBoard(session.game);
  }
  ClearMessageWindow(pc);
}

}  // namespace mdx
