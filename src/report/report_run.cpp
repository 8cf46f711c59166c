#include "report/report_run.h"

#include "display/screen_layout.h"
#include "game/game_names.h"
#include "report/captured_pieces.h"
#include "report/choose_output.h"

namespace mdx {

namespace {

constexpr const char* kReportExtension = "PRT";

}  // namespace

void RunReport(Pc& pc, Session& session, const std::string& title, const std::string& reportName,
               const ReportBody& report) {
  PrinterJob job(pc.printer());
  pc.screen().print(title);
  const std::optional<int> channel = ChooseOutput(
      pc, session.mouseFlag, session.settings.gameDirectory, reportName, kReportExtension);
  if (!channel) return;
  ReportWriter out(pc, *channel);
  report(out, session);
  pc.channels().closeIfOpen(kChannelFile);
  job.send();
}

void CapturedPiecesCommand(Pc& pc, Session& session) {
  ClearMessageArea(pc, session.settings.displayMode);
  RunReport(pc, session, "Captured pieces ",
            DefaultGameName(session.gameName, session.game.headings),
            [](ReportWriter& out, Session& s) { CapturedPieces(out, s); });
}

}  // namespace mdx
