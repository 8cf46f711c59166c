#include "report/print_menu.h"

#include <array>

#include "display/screen_layout.h"
#include "game/game_names.h"
#include "report/captured_pieces.h"
#include "report/listings.h"
#include "report/postcard.h"
#include "report/printed_board.h"
#include "report/report_run.h"
#include "ui/widgets.h"

namespace mdx {

namespace {

constexpr int kMenuRow = 24, kMenuColumn = 3;

struct PrintEntry {
  char key;
  const char* title;
  bool boardName;  // proposes "BOARD" instead of the game's default name
  void (*report)(ReportWriter&, Session&);
};

const std::array<PrintEntry, 5> kEntries = {{
    {'G', "Game", false, [](ReportWriter& out, Session& s) { GameText(out, s); }},
    {'S', "Scoresheet", false, [](ReportWriter& out, Session& s) { ScoreSheet(out, s); }},
    {'B', "Board", true,
     [](ReportWriter& out, Session& s) { PrintBoard(out, s, s.editor.boardTurned); }},
    {'P', "Postcard", false,
     [](ReportWriter& out, Session& s) { Postcard(out, s, s.editor.boardTurned); }},
    {'C', "Captured pieces", false, [](ReportWriter& out, Session& s) { CapturedPieces(out, s); }},
}};

}  // namespace

void PrintMenu(Pc& pc, Session& session) {
  static const MenuItems kItems =
      MakeMenu({"Quit", "Game", "Score", "Board", "Postal", "Captured Pieces"});
  TextScreen& screen = pc.screen();
  for (;;) {
    SelectMessageColours(pc, session.settings.displayMode);
    ClearMessageWindow(pc);
    screen.locate(kMessageTop, 1);
    screen.printLine("Print Menu: " + session.settings.gameDirectory + session.gameName);
    screen.locate(kMenuRow, kMenuColumn);
    const std::string choice = MENUS7(pc, session.mouseFlag, kItems);
    screen.clearWindow();
    const char key = choice.empty() ? '\0' : choice[0];
    for (const PrintEntry& entry : kEntries) {
      if (entry.key != key) continue;
      const std::string name =
          entry.boardName ? "BOARD" : DefaultGameName(session.gameName, session.game.headings);
      RunReport(pc, session, entry.title, name, entry.report);
    }
    pc.channels().closeIfOpen(kChannelFile);
    // "Escape" and anything but "Q": the menu again.
    if (key == 'Q') return;
  }
}

}  // namespace mdx
