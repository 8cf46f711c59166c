#include "shell/menus.h"

#include "base/text.h"
#include "display/mouse_input.h"
#include "display/screen_layout.h"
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

std::string AskMenu(Pc& pc, const Session& session, const MenuItems& items) {
  pc.screen().locate(kMenuRow, kMenuColumn);
  return MENUS7(pc, session.mouseFlag, items);
}

// The game directory and name as the screen shows them.
std::string GameLocation(const Session& session) {
  return ShownName(session.settings.gameDirectory + session.gameName);
}

char FirstOf(const std::string& text) { return text.empty() ? '\0' : text[0]; }

}  // namespace

std::string MainMenuHeader(const Session& session) {
  return std::string(kTitle) + "  \xAE Move #" + numberText((session.game.ply + 1) / 2) + "\xAF  " +
         GameLocation(session);
}

MenuOutcome MainMenuPass(Pc& pc, Session& session) {
  ClearMessageArea(pc, session.settings.displayMode);
  pc.channels().closeIfOpen(1);
  SetPointerShape(pc, session.mouseFlag, PointerShape::Arrow);
  PrintAt(pc, 20, 1, MainMenuHeader(session));
  static const MenuItems kItems =
      MakeMenu({"Quit", "File", "Edit", "Print", "Stats", "Utility", "DOS Shell"});
  pc.screen().locate(kMenuRow, kMenuColumn);
  std::string choice = MAINMENU(pc, session.mouseFlag, kItems);
  ClearMessageWindow(pc);

  switch (FirstOf(choice)) {
    case 'Q':
      pc.screen().locate(20, 25);
      if (GOODBYE2(pc, session.mouseFlag, kTitle, kCredit)) return MenuOutcome::Quit;
      break;
    case 'F':
      FileMenu(pc, session);
      break;
    case 'E':
      // "EG" and "EA" from the click regions hand their letter to the Edit menu; so does
      // "Escape", whose "e" matches no Edit command.
      if (choice.size() > 1) choice = choice.substr(choice.size() - 1);
      EditMenu(pc, session, choice);
      break;
    case 'P':
      PrintMenu(pc, session);
      break;
    case 'S':
      Statistics(pc, session);
      break;
    case 'U':
      UtilityMenu(pc, session);
      break;
    case 'D':
      DosShell(pc, session);
      break;
    default:
      break;
  }
  return MenuOutcome::Stay;
}

void FileMenu(Pc& pc, Session& session) {
  static const MenuItems kItems = MakeMenu({"Quit", "Open", "Save", "Dir.", "Purge", "Headings"});
  for (;;) {
    ClearMessageWindow(pc);
    PrintAt(pc, 20, 1, "File Menu:" + GameLocation(session));
    const std::string choice = AskMenu(pc, session, kItems);
    session.skipPicker = 0;
    if (session.mouseFlag != 0) session.skipPicker = GetMouseButtons(pc).right;
    switch (FirstOf(choice)) {
      case 'Q':
        return;
      case 'O':
        FileOpen(pc, session);
        return;
      case 'S':
        FileSave(pc, session);
        return;
      case 'D':
        FileDirectory(pc, session);
        break;
      case 'P':
        FilePurge(pc, session);
        break;
      case 'H':
        FileHeadings(pc, session);
        break;
      default:
        break;  // "Escape" and anything else: the menu again
    }
  }
}

void EditMenu(Pc& pc, Session& session, std::string choice) {
  static const MenuItems kItems =
      MakeMenu({"Quit", "New", "Heading", "Game", "Append", "Board", "Document"});
  for (;;) {
    ClearMessageArea(pc, session.settings.displayMode);
    PrintAt(pc, 20, 1, "Edit Menu:" + GameLocation(session));
    std::string command;
    if (choice == "G" || choice == "A") {
      command = choice;
      choice = "E";
    } else {
      command = AskMenu(pc, session, kItems);
    }
    ClearMessageArea(pc, session.settings.displayMode);
    switch (FirstOf(command)) {
      case 'N':
        EditNew(pc, session);
        return;
      case 'G':
        EditGameFromStart(pc, session);
        return;
      case 'A':
        EditAppend(pc, session);
        return;
      case 'H':
        EditHeadings(pc, session);
        break;
      case 'B':
        EditStartingBoard(pc, session);
        break;
      case 'D':
        EditDocument(pc, session);
        return;
      default:
        return;  // "Q", "Escape" and anything else: back to the main menu
    }
  }
}

void UtilityMenu(Pc& pc, Session& session) {
  static const MenuItems kItems = MakeMenu({"Quit", "Options", "Board DB", "ASCII Cvt"});
  for (;;) {
    ClearMessageWindow(pc);
    PrintAt(pc, 20, 1, "Utility Menu:");
    pc.screen().printLine();
    const std::string choice = AskMenu(pc, session, kItems);
    ClearMessageWindow(pc);
    switch (FirstOf(choice)) {
      case 'Q':
        return;
      case 'O': {
        // The new settings take effect through a fresh start; the game in memory is lost.
        Settings edited = session.settings;
        edited.ownerName = session.game.ownerName;
        OptionsScreen(pc, edited);
        throw RestartProgram{};
      }
      case 'B':
        if (session.boardDbDirectory.empty()) {
          session.boardDbDirectory = session.settings.gameDirectory;
          session.boardDbPattern = "????????";
          session.boardDbExtension = "GAM";
        }
        if (BoardDatabaseQuery(pc, session)) {
          session.settings.gameDirectory = session.boardDbDirectory;
          session.gameName = session.boardDbPattern;
          session.gameFilePath =
              session.boardDbDirectory + session.boardDbPattern + "." + session.boardDbExtension;
          ReadSessionGame(pc, session);
          return;
        }
        break;
      case 'A':
        if (session.import.directory.empty()) {
          session.import.directory = session.settings.gameDirectory;
          session.import.name = "Extract";
          session.import.extension = "DAT";
        }
        ConvertAsciiFile(pc, session.mouseFlag, session.settings.displayMode, session.import);
        break;
      default:
        break;
    }
  }
}

void DosShell(Pc& pc, Session& session) {
  pc.setVideoMode(kModeText);
  pc.runShell();
  BuildScreen(pc, session);
}

void Statistics(Pc& pc, Session& session) {
  InStatisticsArea(pc, session, [&] {
    // The assembler reads other games' headings into the record's heading fields.
    const auto savedHeadings = session.game.headings;
    const auto savedOwner = session.game.ownerName;
    StatisticsAssembler(pc, session);
    session.game.headings = savedHeadings;
    session.game.ownerName = savedOwner;
  });
}

}  // namespace mdx
