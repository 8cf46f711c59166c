/*
 * Runs the print menu until Quit is chosen. The first character of the menu's answer is looked up
 * in a table whose matching entry supplies the title, the kind of file name to propose and the
 * report function, all handed to RunReport. One report source, built before the loop, serves every
 * report started from the menu.
 */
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

struct PrintEntry {
  char key;
  const char* title;
  bool boardName;  // proposes "BOARD" instead of the game's default name
  void (*report)(ReportWriter&, ReportSource&);
};

// Each key must equal the first letter of its label in kItems, as 'P' does for "Postal", and no
// two labels may share that letter. The lambdas give reports with different parameters one
// signature.
const std::array<PrintEntry, 5> kEntries = {{
    {'G', "Game", false, [](ReportWriter& out, ReportSource& s) { GameText(out, s); }},
    {'S', "Scoresheet", false, [](ReportWriter& out, ReportSource& s) { ScoreSheet(out, s); }},
    {'B', "Board", true,
     [](ReportWriter& out, ReportSource& s) { PrintBoard(out, s, s.editor.boardTurned); }},
    {'P', "Postcard", false,
     [](ReportWriter& out, ReportSource& s) { Postcard(out, s, s.editor.boardTurned); }},
    {'C', "Captured pieces", false,
     [](ReportWriter& out, ReportSource& s) { CapturedPieces(out, s); }},
}};

}  // namespace

void PrintMenu(const Ui& ui, GameContext& ctx, const Settings& settings) {
  ReportSource source = ReportSourceOf(ctx, settings, ui.mouseFlag);
  static const MenuItems kItems =
      MakeMenu({"Quit", "Game", "Score", "Board", "Postal", "Captured Pieces"});
  TextScreen& screen = ui.pc.screen();
  for (;;) {
    SelectMessageColours(ui);
    ClearMessageWindow(ui.pc);
    screen.locate(kMessageTop, 1);
    screen.printLine("Print Menu: " + source.settings.gameDirectory + source.gameName);
    screen.locate(kMenuRow, kMenuColumn);
    const std::string choice = MENUS7(ui, kItems);
    screen.clearWindow();
    // "Escape" yields 'E', which matches no entry, so a new report must not take that key. An
    // empty answer becomes a zero character and matches nothing either.
    const char key = choice.empty() ? '\0' : choice[0];
    for (const PrintEntry& entry : kEntries) {
      if (entry.key != key) continue;
      const std::string name =
          entry.boardName ? "BOARD" : DefaultGameName(source.gameName, source.game.headings);
      RunReport(ui.pc, source, entry.title, name, entry.report);
    }
    // The listings close channel 1 themselves, but Postcard and CapturedPieces do not. Closing
    // here, if it is open, serves both and leaves no report file open when the menu returns.
    ui.pc.channels().closeIfOpen(kChannelFile);
    // "Escape" and anything but "Q": the menu again.
    if (key == 'Q') return;
  }
}

}  // namespace mdx
