#include "shell/game_file_screens.h"

#include <optional>

#include "base/text.h"
#include "display/board_drawing.h"
#include "display/score_frame.h"
#include "display/screen_layout.h"
#include "files/file_prompt.h"
#include "game/game_file.h"
#include "game/game_names.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"

namespace mdx {

namespace {

constexpr const char* kGameExtension = "GAM";

// A game file the user chose in the list: it is opened or replaced by its exact name.
bool ListedGameFile(const FileSpec& chosen) {
  return chosen.listed && lowerCase(chosen.extension) == "gam";
}

std::string ListedPath(const FileSpec& chosen) {
  return chosen.directory + chosen.name + "." + chosen.extension;
}

// The utility's title line at the top of a cleared message window.
void Title(Pc& pc, const std::string& title, const std::string& directory) {
  ClearMessageWindow(pc);
  pc.screen().locate(kMessageTop, 1);
  pc.screen().printLine(title + ShownName(directory));
}

}  // namespace

void ReadGameOnScreen(Pc& pc, Session& session, const std::string& path) {
  const DisplayMode mode = session.settings.displayMode;
  ClearMessageArea(pc, mode);
  pc.screen().printLine(" Reading " + ShownName(path));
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
  // A typed name is a pattern: the first game it matches, letter case ignored.
  const std::optional<FoundGame> found =
      ListedGameFile(chosen) ? FoundGame{chosen.name, ListedPath(chosen)}
                             : FindGameFile(pc.dos(), chosen.directory, chosen.name);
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
    // The one file F1 finds is shown, so that the user sees what would be replaced.
    chosen = DOSFILES(pc, session.mouseFlag, chosen, SingleMatch::Show);
    if (chosen.cancelled()) return;
  }
  // A game file chosen in the list is replaced as it is spelled, and so is the file the
  // game was read from when its name is given (as shown: "my.game" stays unpadded, and a
  // "kasp----.gam" is not saved over a "KASP----.GAM" beside it). Any other name is padded
  // and, whatever extension the picker returned, gets ".GAM".
  std::string name = chosen.name;
  std::string path;
  if (ListedGameFile(chosen)) {
    path = ListedPath(chosen);
  } else if (SameGameFile(GameFilePath(chosen.directory, name), session.gameFilePath) &&
             pc.dos().fileExists(session.gameFilePath)) {
    path = session.gameFilePath;
  } else {
    name = SaveGameName(name);
    path = GameFilePath(chosen.directory, name);
  }
  ClearMessageArea(pc, session.settings.displayMode);
  pc.screen().print("Writing " + ShownName(path));
  WriteGameFile(pc.dos(), path, session.game);
  session.settings.gameDirectory = chosen.directory;
  session.gameName = name;
  session.gameFilePath = path;
}

}  // namespace mdx
