/*
 * Takes a report from prompt to paper: the print job exists before the question is asked, the body
 * writes through a ReportWriter on the chosen channel, and the job is sent last.
 */
#include "report/report_run.h"

#include "display/screen_layout.h"
#include "game/game_names.h"
#include "report/captured_pieces.h"
#include "report/choose_output.h"

namespace mdx {

namespace {

constexpr const char* kReportExtension = "PRT";

}  // namespace

void RunReport(Pc& pc, ReportSource& source, const std::string& title,
               const std::string& reportName, const ReportBody& report) {
  PrinterJob job(pc.printer());
  pc.screen().print(title);
  const std::optional<int> channel = ChooseOutput(
      pc, source.mouseFlag, source.settings.gameDirectory, reportName, kReportExtension);
  // A cancelled prompt leaves the job unsent, so its destructor discards it, just as when the body
  // throws.
  if (!channel) return;
  ReportWriter out(pc, *channel);
  report(out, source);
  // Closed whichever channel was chosen; with screen or printer output there may be no open file.
  pc.channels().closeIfOpen(kChannelFile);
  job.send();
}

void CapturedPiecesCommand(Pc& pc, GameContext& ctx, const Settings& settings, int mouseFlag) {
  ReportSource source = ReportSourceOf(ctx, settings, mouseFlag);
  ClearMessageArea(pc, source.settings.displayMode);
  RunReport(pc, source, "Captured pieces ", DefaultGameName(source.gameName, source.game.headings),
            [](ReportWriter& out, ReportSource& s) { CapturedPieces(out, s); });
}

}  // namespace mdx
