/*
 * Shows the menus and hands each choice to the routine that carries it out. MainMenuPass handles a
 * single choice and returns, and its caller repeats it until it gives Quit. The File, Edit and
 * Utility menus loop by themselves: a break in their switch shows the menu again, a return goes
 * back to the main menu. They share one Program, so a game name or directory changed by an action
 * appears in the next header that shows it. Exceptions are not caught here, so an error in an
 * action abandons its menu as well.
 */
#include "shell/menus.h"

#include "base/text.h"
#include "display/mouse_input.h"
#include "display/screen_layout.h"
#include "editor/drop_question.h"
#include "editor/heading_editor.h"
#include "game/game_changes.h"
#include "import/convert_ascii_file.h"
#include "import/edit_document.h"
#include "report/print_menu.h"
#include "shell/game_file_screens.h"
#include "shell/goodbye.h"
#include "shell/menu_actions.h"
#include "shell/options_screen.h"
#include "shell/recovery.h"
#include "shell/restart.h"
#include "shell/screen_build.h"
#include "stats/assembler.h"
#include "stats/file_utilities.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"
#include "ui/screen_write.h"
#include "ui/widgets.h"

namespace mdx {

namespace {

std::string AskMenu(const Ui& ui, const MenuItems& items) {
  ui.pc.screen().locate(kMenuRow, kMenuColumn);
  return MENUS7(ui, items);
}

// The game directory and name as the screen shows them.
std::string GameLocation(const GameContext& ctx, const Settings& settings) {
  // Directory and name are joined with nothing between them, so the directory must bring its own
  // closing separator.
  return ShownName(settings.gameDirectory + ctx.gameName);
}

// An empty choice becomes '\0', which matches no command and falls to the default of the menu's
// switch.
char FirstOf(const std::string& text) { return text.empty() ? '\0' : text[0]; }

}  // namespace

std::string MainMenuHeader(const GameContext& ctx, const Settings& settings) {
  // Plies are half-moves: 1 and 2 both show move 1, ply 3 shows move 2, and ply 0, before any
  // move, shows 0.
  return std::string(kTitle) + "  \xAE Move #" + numberText((ctx.game.ply + 1) / 2) + "\xAF  " +
         GameLocation(ctx, settings);
}

// With changes not saved, the one question is whether to drop them, and Yes leaves at
// once; otherwise the Exit dialog asks.
bool QuitConfirmed(const Ui& ui, Program& program) {
  if (HasUnsavedChanges(program.ctx)) {
    if (!MayDropGame(ui, program.ctx)) return false;
    Farewell(ui.pc, kTitle, kCredit);
    return true;
  }
  // GOODBYE2 asks at the cursor, so the cursor is placed first.
  ui.pc.screen().locate(kMessageTop, 25);
  return GOODBYE2(ui, kTitle, kCredit);
}

MenuOutcome MainMenuPass(const Ui& ui, Program& program) {
  GameContext& ctx = program.ctx;
  Settings& settings = program.settings;
  ClearMessageArea(ui);
  // Each pass starts with the file channel free, whatever the last action left open.
  ui.pc.channels().closeIfOpen(kChannelFile);
  SetPointerShape(ui, PointerShape::Arrow);
  PrintAt(ui.pc, kMessageTop, 1, MainMenuHeader(ctx, settings));
  // The switch looks at the first letter alone, so no two entries of a menu may begin with the
  // same one.
  static const MenuItems kItems =
      MakeMenu({"Quit", "File", "Edit", "Print", "Stats", "Utility", "DOS Shell"});
  ui.pc.screen().locate(kMenuRow, kMenuColumn);
  std::string choice = MAINMENU(ui, kItems);
  ClearMessageWindow(ui.pc);

  switch (FirstOf(choice)) {
    case 'Q':
      if (QuitConfirmed(ui, program)) return MenuOutcome::Quit;
      break;
    case 'F':
      FileMenu(ui, program);
      break;
    case 'E':
      // "EG" and "EA" from the click regions hand their letter to the Edit menu; so does
      // "Escape", whose "e" matches no Edit command.
      if (choice.size() > 1) choice = choice.substr(choice.size() - 1);
      EditMenu(ui, program, choice);
      break;
    case 'P':
      PrintMenu(ui, ctx, settings);
      break;
    case 'S':
      Statistics(ui, ctx, settings);
      break;
    case 'U':
      UtilityMenu(ui, program);
      break;
    case 'D':
      DosShell(ui.pc, ctx, settings);
      break;
    default:
      break;
  }
  return MenuOutcome::Stay;
}

void FileMenu(const Ui& ui, Program& program) {
  static const MenuItems kItems = MakeMenu({"Quit", "Open", "Save", "Dir.", "Purge", "Headings"});
  GameContext& ctx = program.ctx;
  Settings& settings = program.settings;
  PickerMemory& picker = program.picker;
  for (;;) {
    ClearMessageWindow(ui.pc);
    PrintAt(ui.pc, kMessageTop, 1, "File Menu:" + GameLocation(ctx, settings));
    const std::string choice = AskMenu(ui, kItems);
    // Cleared for each choice, so that a right button held for an earlier one does not carry over;
    // without a mouse it stays 0.
    picker.skipPicker = 0;
    if (ui.mouseFlag != 0) picker.skipPicker = GetMouseButtons(ui.pc).right;
    switch (FirstOf(choice)) {
      case 'Q':
        return;
      case 'O':
        OpenGame(ui, ctx, settings, picker);
        return;
      case 'S':
        SaveGame(ui, ctx, settings, picker);
        // The path is read after SaveGame, so a name given during the save is the one reported.
        // There is no tree to tell until the Edit menu has been opened once.
        if (program.tree != nullptr) program.tree->changed(ctx.gameFilePath);
        return;
      case 'D':
        DirectoryUtility(ui, settings, picker);
        break;
      case 'P':
        FilePurge(ui, ctx, settings);
        break;
      case 'H':
        FileHeadings(ui, ctx, settings, picker);
        break;
      default:
        break;  // "Escape" and anything else: the menu again
    }
  }
}

void EditMenu(const Ui& ui, Program& program, std::string choice) {
  static const MenuItems kItems =
      MakeMenu({"Quit", "New", "Heading", "Game", "Append", "Board", "Document"});
  GameContext& ctx = program.ctx;
  Settings& settings = program.settings;
  // Made on the first visit and kept in program, so later visits and FileMenu's save work with the
  // same tree.
  if (program.tree == nullptr)
    program.tree = std::make_unique<DirectoryTree>(ui.pc.fileSystem(), settings);
  // The services only borrow the tree and the engine: the tree must exist by now, and neither may
  // be replaced while an edit action runs.
  const EditorServices services{program.tree.get(), &program.engine};
  for (;;) {
    ClearMessageArea(ui);
    PrintAt(ui.pc, kMessageTop, 1, "Edit Menu:" + GameLocation(ctx, settings));
    std::string command;
    // A click that gave "EG" arrives here as "G" and becomes the command without the bar. Setting
    // choice to "E" makes any further turn of the loop ask.
    if (choice == "G" || choice == "A") {
      command = choice;
      choice = "E";
    } else {
      command = AskMenu(ui, kItems);
    }
    // EditNew prints its first line without clearing, so the menu's header has to go before the
    // action starts.
    ClearMessageArea(ui);
    switch (FirstOf(command)) {
      case 'N':
        EditNew(ui, ctx, settings, services);
        return;
      case 'G':
        EditGameFromStart(ui, ctx, settings, services);
        return;
      case 'A':
        EditAppend(ui, ctx, settings, services);
        return;
      case 'H':
        HeadingEditor(ui.pc, ctx.game);
        break;
      case 'B':
        EditStartingBoard(ui, ctx, settings);
        break;
      case 'D':
        EditDocument(ui, ctx, settings, program.import);
        return;
      default:
        return;  // "Q", "Escape" and anything else: back to the main menu
    }
  }
}

void UtilityMenu(const Ui& ui, Program& program) {
  static const MenuItems kItems = MakeMenu({"Quit", "Options", "Board DB", "ASCII Cvt"});
  GameContext& ctx = program.ctx;
  Settings& settings = program.settings;
  BoardDbMemory& boardDb = program.boardDb;
  ImportValues& values = program.import;
  for (;;) {
    ClearMessageWindow(ui.pc);
    PrintAt(ui.pc, kMessageTop, 1, "Utility Menu:");
    ui.pc.screen().printLine();
    const std::string choice = AskMenu(ui, kItems);
    ClearMessageWindow(ui.pc);
    switch (FirstOf(choice)) {
      case 'Q':
        return;
      case 'O': {
        // The new settings take effect through a fresh start; the game in memory is lost.
        if (!MayDropGame(ui, ctx)) break;
        // The screen edits a copy, which leaves the running settings as they were. The owner is
        // taken from the game, where reading a game file may have replaced the one from the
        // settings.
        Settings edited = settings;
        edited.ownerName = ctx.game.ownerName;
        OptionsScreen(ui.pc, edited);
        // The copy ends with this block; its values reach the next run through the settings file
        // that OptionsScreen writes, so the restart comes last.
        throw RestartProgram{};
      }
      case 'B':
        // A game that was read leads back to the main menu; if none was chosen, or the user kept
        // the present one, this menu shows again.
        if (UtilityBoardDatabase(ui, ctx, settings, boardDb)) return;
        break;
      case 'A':
        // An empty directory means nothing has been filled in yet. The values stay in program, so
        // a later conversion starts from them and not from these defaults.
        if (values.directory.empty()) {
          values.directory = settings.gameDirectory;
          values.name = "Extract";
          values.extension = "DAT";
        }
        ConvertAsciiFile(ui, values);
        break;
      default:
        break;
    }
  }
}

void DosShell(Pc& pc, const GameContext& ctx, Settings& settings) {
  pc.setVideoMode(kModeText);
  pc.runShell();
  // The mode change and the shell's output replace the program's screen, so it is built again from
  // the game and settings once the shell returns.
  BuildScreen(pc, ctx, settings);
}

void Statistics(const Ui& ui, GameContext& ctx, Settings& settings) {
  InStatisticsArea(ctx.game, [&] {
    // The owner comes from the game, not from settings.ownerName, which can differ after a game
    // was read.
    AssembleStatistics(ui, settings, ctx.game.ownerName);
    return false;
  });
}

}  // namespace mdx
