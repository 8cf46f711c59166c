#include "shell/menus.h"

#include "base/text.h"
#include "display/mouse_input.h"
#include "display/screen_layout.h"
#include "editor/drop_question.h"
#include "game/game_changes.h"
#include "import/convert_ascii_file.h"
#include "import/edit_document.h"
#include "report/print_menu.h"
#include "shell/goodbye.h"
#include "shell/menu_actions.h"
#include "shell/options_screen.h"
#include "shell/recovery.h"
#include "shell/restart.h"
#include "shell/screen_build.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"
#include "ui/screen_write.h"
#include "ui/widgets.h"

namespace mdx {

namespace {

constexpr int kMenuRow = 24, kMenuColumn = 3;

std::string AskMenu(Pc& pc, int mouseFlag, const MenuItems& items) {
  pc.screen().locate(kMenuRow, kMenuColumn);
  return MENUS7(pc, mouseFlag, items);
}

// The game directory and name as the screen shows them.
std::string GameLocation(const GameContext& ctx, const Settings& settings) {
  return ShownName(settings.gameDirectory + ctx.gameName);
}

char FirstOf(const std::string& text) { return text.empty() ? '\0' : text[0]; }

}  // namespace

std::string MainMenuHeader(const GameContext& ctx, const Settings& settings) {
  return std::string(kTitle) + "  \xAE Move #" + numberText((ctx.game.ply + 1) / 2) + "\xAF  " +
         GameLocation(ctx, settings);
}

// With changes not saved, the one question is whether to drop them, and Yes leaves at
// once; otherwise the Exit dialog asks.
bool QuitConfirmed(Pc& pc, Program& program) {
  if (HasUnsavedChanges(program.ctx)) {
    if (!MayDropGame(pc, program.ctx, program.settings, program.mouseFlag)) return false;
    Farewell(pc, kTitle, kCredit);
    return true;
  }
  pc.screen().locate(kMessageTop, 25);
  return GOODBYE2(pc, program.mouseFlag, kTitle, kCredit);
}

MenuOutcome MainMenuPass(Pc& pc, Program& program) {
  GameContext& ctx = program.ctx;
  Settings& settings = program.settings;
  const int mouseFlag = program.mouseFlag;
  ClearMessageArea(pc, settings.displayMode);
  pc.channels().closeIfOpen(1);
  SetPointerShape(pc, mouseFlag, PointerShape::Arrow);
  PrintAt(pc, kMessageTop, 1, MainMenuHeader(ctx, settings));
  static const MenuItems kItems =
      MakeMenu({"Quit", "File", "Edit", "Print", "Stats", "Utility", "DOS Shell"});
  pc.screen().locate(kMenuRow, kMenuColumn);
  std::string choice = MAINMENU(pc, mouseFlag, kItems);
  ClearMessageWindow(pc);

  switch (FirstOf(choice)) {
    case 'Q':
      if (QuitConfirmed(pc, program)) return MenuOutcome::Quit;
      break;
    case 'F':
      FileMenu(pc, program);
      break;
    case 'E':
      // "EG" and "EA" from the click regions hand their letter to the Edit menu; so does
      // "Escape", whose "e" matches no Edit command.
      if (choice.size() > 1) choice = choice.substr(choice.size() - 1);
      EditMenu(pc, program, choice);
      break;
    case 'P':
      PrintMenu(pc, ctx, settings, mouseFlag);
      break;
    case 'S':
      Statistics(pc, ctx, settings, mouseFlag);
      break;
    case 'U':
      UtilityMenu(pc, program);
      break;
    case 'D':
      DosShell(pc, ctx, settings);
      break;
    default:
      break;
  }
  return MenuOutcome::Stay;
}

void FileMenu(Pc& pc, Program& program) {
  static const MenuItems kItems = MakeMenu({"Quit", "Open", "Save", "Dir.", "Purge", "Headings"});
  GameContext& ctx = program.ctx;
  Settings& settings = program.settings;
  PickerMemory& picker = program.picker;
  const int mouseFlag = program.mouseFlag;
  for (;;) {
    ClearMessageWindow(pc);
    PrintAt(pc, kMessageTop, 1, "File Menu:" + GameLocation(ctx, settings));
    const std::string choice = AskMenu(pc, mouseFlag, kItems);
    picker.skipPicker = 0;
    if (mouseFlag != 0) picker.skipPicker = GetMouseButtons(pc).right;
    switch (FirstOf(choice)) {
      case 'Q':
        return;
      case 'O':
        FileOpen(pc, ctx, settings, picker, mouseFlag);
        return;
      case 'S':
        FileSave(pc, ctx, settings, picker, mouseFlag);
        return;
      case 'D':
        FileDirectory(pc, settings, picker, mouseFlag);
        break;
      case 'P':
        FilePurge(pc, ctx, settings, picker, mouseFlag);
        break;
      case 'H':
        FileHeadings(pc, ctx, settings, picker, mouseFlag);
        break;
      default:
        break;  // "Escape" and anything else: the menu again
    }
  }
}

void EditMenu(Pc& pc, Program& program, std::string choice) {
  static const MenuItems kItems =
      MakeMenu({"Quit", "New", "Heading", "Game", "Append", "Board", "Document"});
  GameContext& ctx = program.ctx;
  Settings& settings = program.settings;
  const int mouseFlag = program.mouseFlag;
  for (;;) {
    ClearMessageArea(pc, settings.displayMode);
    PrintAt(pc, kMessageTop, 1, "Edit Menu:" + GameLocation(ctx, settings));
    std::string command;
    if (choice == "G" || choice == "A") {
      command = choice;
      choice = "E";
    } else {
      command = AskMenu(pc, mouseFlag, kItems);
    }
    ClearMessageArea(pc, settings.displayMode);
    switch (FirstOf(command)) {
      case 'N':
        EditNew(pc, ctx, settings, mouseFlag);
        return;
      case 'G':
        EditGameFromStart(pc, ctx, settings, mouseFlag);
        return;
      case 'A':
        EditAppend(pc, ctx, settings, mouseFlag);
        return;
      case 'H':
        EditHeadings(pc, ctx.game);
        break;
      case 'B':
        EditStartingBoard(pc, ctx, settings, mouseFlag);
        break;
      case 'D':
        EditDocument(pc, ctx, settings, program.import, mouseFlag);
        return;
      default:
        return;  // "Q", "Escape" and anything else: back to the main menu
    }
  }
}

void UtilityMenu(Pc& pc, Program& program) {
  static const MenuItems kItems = MakeMenu({"Quit", "Options", "Board DB", "ASCII Cvt"});
  GameContext& ctx = program.ctx;
  Settings& settings = program.settings;
  BoardDbMemory& boardDb = program.boardDb;
  ImportValues& values = program.import;
  const int mouseFlag = program.mouseFlag;
  for (;;) {
    ClearMessageWindow(pc);
    PrintAt(pc, kMessageTop, 1, "Utility Menu:");
    pc.screen().printLine();
    const std::string choice = AskMenu(pc, mouseFlag, kItems);
    ClearMessageWindow(pc);
    switch (FirstOf(choice)) {
      case 'Q':
        return;
      case 'O': {
        // The new settings take effect through a fresh start; the game in memory is lost.
        if (!MayDropGame(pc, ctx, settings, mouseFlag)) break;
        Settings edited = settings;
        edited.ownerName = ctx.game.ownerName;
        OptionsScreen(pc, edited);
        throw RestartProgram{};
      }
      case 'B':
        if (UtilityBoardDatabase(pc, ctx, settings, boardDb, mouseFlag)) return;
        break;
      case 'A':
        if (values.directory.empty()) {
          values.directory = settings.gameDirectory;
          values.name = "Extract";
          values.extension = "DAT";
        }
        ConvertAsciiFile(pc, mouseFlag, settings.displayMode, values);
        break;
      default:
        break;
    }
  }
}

void DosShell(Pc& pc, const GameContext& ctx, Settings& settings) {
  pc.setVideoMode(kModeText);
  pc.runShell();
  BuildScreen(pc, ctx, settings);
}

void Statistics(Pc& pc, GameContext& ctx, Settings& settings, int mouseFlag) {
  InStatisticsArea(ctx.game, [&] {
    StatisticsAssembler(pc, ctx, settings, mouseFlag);
    return false;
  });
}

}  // namespace mdx
