#include "stats/stats_search.h"

#include "display/screen_layout.h"
#include "game/game_headings.h"
#include "report/choose_output.h"
#include "report/print_header.h"
#include "report/report_run.h"
#include "stats/criteria.h"
#include "stats/stats_report.h"
#include "stats/tally.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

constexpr int kSeparatorLength = 80;

bool IsBreak(const std::string& key) { return key == "B" || key == "b"; }

// A question at (row, column) answered by one key or click; true for "Y" or "y".
bool AskYes(const Ui& ui, int row, int column, const char* question) {
  PrintAt(ui.pc, row, column, question);
  const std::string key = ONEKEY2(ui);
  return key == "Y" || key == "y";
}

struct ListOptions {
  bool fileNames = false;
  bool headings = false;
};

}  // namespace

void RunStatsSearch(const Ui& ui, const std::string& directory, const Selection& selection,
                    const std::string& owner) {
  TextScreen& screen = ui.pc.screen();
  PrinterJob job(ui.pc);
  ClearMessageWindow(ui.pc);
  screen.print("Results");
  // The report file's directory is asked on a copy: it never becomes the game directory.
  const std::optional<int> channel = ChooseOutput(ui, directory, "Stats", "LST");
  if (!channel) return;
  ReportWriter out(ui.pc, *channel);
  ListOptions list;
  list.fileNames = AskYes(ui, 24, 1, "List filenames (Yes/<No>)");
  list.headings = AskYes(ui, 24, 40, "List headings (Yes/<No>)");

  ClearMessageWindow(ui.pc);
  screen.printLine("Clearing all prior statistics");
  Tally tally;
  const std::string searched = directory + selection.namePattern + ".GAM";
  screen.printLine("Assembling " + ShownName(searched));

  GameRecord listed;  // the heading block's game
  for (const FoundFile& file : ui.pc.dos().find(searched, 0)) {
    const std::string path = directory + file.name;
    const GameHeadings game = ReadGameHeadings(ui.pc.dos(), file, path);
    if (!PassesCriteria(selection, game)) continue;
    if (list.fileNames) out.line("Filename = " + ShownName(path));
    bool stop = false;
    if (list.headings) {
      SetHeadings(listed, game);
      PrintHeader(out, listed);
      if (out.onScreen()) {
        out.text("(B)reak or ");
        stop = IsBreak(PAUSE2(ui));
        ClearMessageWindow(ui.pc);
      } else {
        out.line(std::string(kSeparatorLength, '-'));
      }
    }
    // A game listed is counted, also the one at which the user breaks off.
    tally.count(game);
    if (stop) break;
  }

  // Progress on the screen whatever the destination.
  screen.printLine("End of search!");
  screen.print("(B)reak or ");
  if (!IsBreak(PAUSE2(ui))) {
    WriteStatsReport(out, ui.mouseFlag, searched, selection, owner, tally);
  }
  ClearMessageWindow(ui.pc);
  ui.pc.channels().closeIfOpen(kChannelFile);
  job.send();
}

}  // namespace mdx
