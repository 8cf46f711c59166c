#include "shell/game_file_screens.h"

#include <optional>

#include "base/text.h"
#include "display/board_drawing.h"
#include "display/score_frame.h"
#include "display/screen_layout.h"
#include "editor/drop_question.h"
#include "files/file_prompt.h"
#include "game/game_changes.h"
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

// The file the game in memory was read from or last saved to, which a save replaces without
// a question. A game cleared or taken from a document has no name, and no file of its own.
bool OwnGameFile(Dos& dos, const GameContext& ctx, const std::string& path) {
  if (ctx.gameName.empty() || ctx.gameName == "*" || ctx.gameFilePath.empty()) return false;
  return dos.resolve(path) == dos.resolve(ctx.gameFilePath);
}

// The utility's title line at the top of a cleared message window.
void Title(Pc& pc, const std::string& title, const std::string& directory) {
  ClearMessageWindow(pc);
  pc.screen().locate(kMessageTop, 1);
  pc.screen().printLine(title + ShownName(directory));
}

}  // namespace

void ReadGameOnScreen(Pc& pc, GameContext& ctx, const Settings& settings, const std::string& path) {
  const DisplayMode mode = settings.displayMode;
  ClearMessageArea(Ui{.pc = pc, .displayMode = mode});
  pc.screen().printLine(" Reading " + ShownName(path));
  ctx.game = ReadGameFile(pc.dos(), path);
  MarkKept(ctx);
  RedrawBoard(pc, settings, ctx.game.board, ctx.editor.boardTurned);
  DrawScoreFrame(Ui{.pc = pc, .displayMode = mode});
  ClearMessageArea(Ui{.pc = pc, .displayMode = mode});
}

void OpenGame(const Ui& ui, GameContext& ctx, Settings& settings, const PickerMemory& picker) {
  Title(ui.pc, "Open Game Utility: ", settings.gameDirectory);
  FileSpec chosen{settings.gameDirectory, ctx.gameName, kGameExtension};
  if (picker.skipPicker == 0) {
    chosen = PICKGAME(ui, chosen);
    if (chosen.cancelled()) return;
  }
  // A typed name is a pattern: the first game it matches, letter case ignored.
  const std::optional<FoundGame> found =
      ListedGameFile(chosen) ? FoundGame{chosen.name, ListedPath(chosen)}
                             : FindGameFile(ui.pc.dos(), chosen.directory, chosen.name);
  if (!found) {
    ui.pc.screen().locate(kMessageBottom, 1);
    ui.pc.screen().print(" File/path not found! ");
    PAUSE2(ui);
    return;
  }
  if (!MayDropGame(ui, ctx)) return;
  ReadGameOnScreen(ui.pc, ctx, settings, found->gameFilePath);
  settings.gameDirectory = chosen.directory;
  ctx.gameName = found->gameName;
  ctx.gameFilePath = found->gameFilePath;
}

void SaveGame(const Ui& ui, GameContext& ctx, Settings& settings, const PickerMemory& picker) {
  Title(ui.pc, "Save Game Utility: ", settings.gameDirectory);
  FileSpec chosen{settings.gameDirectory, DefaultGameName(ctx.gameName, ctx.game.headings),
                  kGameExtension};
  if (picker.skipPicker == 0) {
    // The one file F1 finds is shown, so that the user sees what would be replaced.
    chosen = DOSFILES(ui, chosen, SingleMatch::Show);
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
  } else if (SameGameFile(GameFilePath(chosen.directory, name), ctx.gameFilePath) &&
             ui.pc.dos().fileExists(ctx.gameFilePath)) {
    path = ctx.gameFilePath;
  } else {
    name = SaveGameName(name);
    path = GameFilePath(chosen.directory, name);
  }
  ClearMessageArea(ui);
  if (!OwnGameFile(ui.pc.dos(), ctx, path) && ui.pc.dos().fileExists(path)) {
    // Another game's file (a name proposed for every game taken from a document, say):
    // replaced only when the user says so; the default keeps it.
    ui.pc.screen().print(ShownName(path) + LinkNote(ui.pc, path) +
                         " holds another game. Replace it? (Yes/<No>)");
    const std::string key = ONEKEY2(ui);
    ClearMessageArea(ui);
    if (key.empty() || upperChar(key[0]) != 'Y') return;
  }
  ui.pc.screen().print("Writing " + ShownName(path));
  WriteGameFile(ui.pc.dos(), path, ctx.game);
  MarkKept(ctx);
  settings.gameDirectory = chosen.directory;
  ctx.gameName = name;
  ctx.gameFilePath = path;
}

}  // namespace mdx
