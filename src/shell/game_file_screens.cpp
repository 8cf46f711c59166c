#include "shell/game_file_screens.h"

#include <optional>

#include "display/board_drawing.h"
#include "display/score_frame.h"
#include "display/screen_layout.h"
#include "files/file_prompt.h"
#include "game/game_file.h"
#include "game/game_names.h"
#include "ui/input.h"

namespace mdx {

namespace {

constexpr const char* kGameExtension = "GAM";

// The utility's title line at the top of a cleared message window.
void Title(Pc& pc, const std::string& title, const std::string& directory) {
  ClearMessageWindow(pc);
  pc.screen().locate(kMessageTop, 1);
  pc.screen().printLine(title + directory);
}

}  // namespace

void ReadGameOnScreen(Pc& pc, Session& session, const std::string& path) {
  const std::string& mode = session.settings.displayMode;
  ClearMessageArea(pc, mode);
  pc.screen().printLine(" Reading " + path);
  session.game = ReadGameFile(pc.dos(), path);
  RedrawBoard(pc, session.settings, session.game.board, session.editor.boardTurned);
  DrawScoreFrame(pc, mode);
  ClearMessageArea(pc, mode);
}

void OpenGame(Pc& pc, Session& session) {
  Title(pc, "Open Game Utility: ", session.settings.gameDirectory);
  FileSpec chosen{session.settings.gameDirectory, session.gameName, kGameExtension};
  if (session.skipPicker == 0) {
    chosen = PICKGAME(pc, session.mouseFlag, chosen);
    if (chosen.cancelled()) return;
  }
  const std::optional<FoundGame> found = FindGameFile(pc.dos(), chosen.directory, chosen.name);
  if (!found) {
    pc.screen().locate(kMessageBottom, 1);
    pc.screen().print(" File/path not found! ");
    PAUSE2(pc, session.mouseFlag);
    return;
  }
  ReadGameOnScreen(pc, session, found->gameFilePath);
  session.settings.gameDirectory = chosen.directory;
  session.gameName = found->gameName;
  session.gameFilePath = found->gameFilePath;
}

void SaveGame(Pc& pc, Session& session) {
  Title(pc, "Save Game Utility: ", session.settings.gameDirectory);
  FileSpec chosen{session.settings.gameDirectory,
                DefaultGameName(session.gameName, session.game.headings), kGameExtension};
  if (session.skipPicker == 0) {
    chosen = DOSFILES(pc, session.mouseFlag, chosen);
    if (chosen.cancelled()) return;
  }
  // Whatever extension the picker returned, a game file gets ".GAM".
  const std::string name = SaveGameName(chosen.name);
  const std::string path = GameFilePath(chosen.directory, name);
  ClearMessageArea(pc, session.settings.displayMode);
  pc.screen().print("Writing " + path);
  WriteGameFile(pc.dos(), path, session.game);
  session.settings.gameDirectory = chosen.directory;
  session.gameName = name;
  session.gameFilePath = path;
}

}  // namespace mdx
