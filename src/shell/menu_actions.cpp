#include "shell/menu_actions.h"

#include <optional>

#include "boarddb/board_editor.h"
#include "boarddb/board_query.h"
#include "display/board_drawing.h"
#include "display/display_failure.h"
#include "display/screen_layout.h"
#include "editor/drop_question.h"
#include "editor/edit_game.h"
#include "editor/heading_editor.h"
#include "game/game_changes.h"
#include "game/game_headings.h"
#include "game/game_operations.h"
#include "shell/game_file_screens.h"
#include "shell/recovery.h"
#include "stats/file_utilities.h"
#include "ui/input.h"
#include "ui/pc/error.h"

namespace mdx {

void ReadSessionGame(Pc& pc, GameContext& ctx, const Settings& settings) {
  try {
    ReadGameOnScreen(pc, ctx, settings, ctx.gameFilePath);
  } catch (const PcError&) {
    // The callers name the game after the file before it is read. A file that is there
    // but could not be read must not stay the game's name, or the next save would replace
    // it; a missing one may keep it (the save then creates it).
    if (pc.dos().fileExists(ctx.gameFilePath)) {
      ctx.gameName = "*";
      ctx.gameFilePath.clear();
    }
    throw;
  }
}

void FilePurge(const Ui& ui, GameContext& ctx, Settings& settings) {
  InStatisticsArea(ctx.game, [&] {
    PurgeUtility(ui, settings, ctx.gameName);
    return false;
  });
}

// A recalled game is read as Open reads one: it becomes the game in memory, under its own
// name, only once the whole file was read.
// The listing reads other games' headings into the game's: the question whether to drop
// the game comes once they are its own again.
void FileHeadings(const Ui& ui, GameContext& ctx, Settings& settings, PickerMemory& picker) {
  std::optional<RecalledGame> recalled;
  InStatisticsArea(ctx.game, [&] {
    recalled = HeadingListing(ui, settings, picker);
    return false;
  });
  if (!recalled || !MayDropGame(ui, ctx)) return;
  try {
    ReadGameOnScreen(ui.pc, ctx, settings, recalled->gameFilePath);
  } catch (const DisplayFailure&) {
    throw;
  } catch (const GameFileError&) {
    throw;
  } catch (const PcError& error) {
    throw GameFileError(error, recalled->gameFilePath);
  }
  ctx.gameName = recalled->gameName;
  ctx.gameFilePath = recalled->gameFilePath;
}

// The Edit menu has cleared the message area before each of these.

void EditNew(const Ui& ui, GameContext& ctx, Settings& settings, EditorServices services) {
  if (!MayDropGame(ui, ctx)) return;
  ui.pc.screen().printLine("Clearing move/annotation data");
  ctx.gameName = "";
  ClearGameOnScreen(ui.pc, ctx, settings);
  MarkKept(ctx);  // an empty game loses nothing; what is entered from here on is a change
  ClearMessageArea(ui);
  // The previous game's headings are offered as they are.
  HeadingEditor(ui.pc, ctx.game);
  EditGame(ui, ctx, settings, services);
}

void EditGameFromStart(const Ui& ui, GameContext& ctx, Settings& settings,
                       EditorServices services) {
  ResetToInitialPositionOnScreen(ui.pc, ctx, settings);
  EditGame(ui, ctx, settings, services);
}

// Editing goes on at the current ply on the board in memory; a record never entered or
// loaded starts at ply 1, any other lists its moves so far first.
void EditAppend(const Ui& ui, GameContext& ctx, Settings& settings, EditorServices services) {
  GameRecord& game = ctx.game;
  EditorState& editor = ctx.editor;
  editor.documentMode = 0;
  if (game.ply == 0) {
    game.ply = 1;
    game.annotationPointer = 1;
    editor.redisplayFlag = 0;
  } else {
    editor.redisplayFlag = 1;
  }
  EditGame(ui, ctx, settings, services);
}

// The board set up in the board editor may become the starting position of a new game;
// otherwise it stays in memory with the game's moves unchanged.
void EditStartingBoard(const Ui& ui, GameContext& ctx, const Settings& settings) {
  GameRecord& game = ctx.game;
  const Board before = game.board;
  BoardEditor(ui, settings, ctx.editor.boardTurned, game.board);
  if (game.board != before) ctx.editor.boardEdited = true;
  ui.pc.screen().locate(kMessageBottom, 1);
  ui.pc.screen().print("Do you wish to store this as the starting board position (Y/<N>)?");
  const std::string answer = ONEKEY2(ui);
  if (answer == "Y" || answer == "y") {
    ClearMessageWindow(ui.pc);
    ui.pc.screen().printLine("Saving initial board position as annotation #1");
    StoreStartingBoard(game);
  }
  ClearMessageWindow(ui.pc);
}

bool UtilityBoardDatabase(const Ui& ui, GameContext& ctx, Settings& settings,
                          BoardDbMemory& boardDb) {
  if (boardDb.directory.empty()) boardDb = {settings.gameDirectory, "????????", "GAM"};
  const std::optional<ChosenGame> chosen = BoardDatabaseQuery(ui, ctx, settings, boardDb);
  if (!chosen || !MayDropGame(ui, ctx)) return false;
  // The file found is read by its own name, and the game takes that name only once read.
  ReadGameOnScreen(ui.pc, ctx, settings, chosen->path);
  if (chosen->ply >= 0) {
    // Found at a ply of its moves: the game stands there, as after stepping to it.
    StepToPly(ctx.game, ctx.editor, chosen->ply);
    RedrawBoard(ui.pc, settings, ctx.game.board, ctx.editor.boardTurned);
  }
  settings.gameDirectory = chosen->directory;
  ctx.gameName = chosen->gameName;
  ctx.gameFilePath = chosen->path;
  return true;
}

}  // namespace mdx
