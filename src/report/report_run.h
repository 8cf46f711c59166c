#pragma once
// One report from its title to its return: the title, the destination prompt, the report
// on the chosen channel and channel 1 closed. What it wrote to the printer is sent as one
// job when it returns, and dropped when it fails, so an abandoned report prints nothing.

#include <functional>
#include <string>

#include "report/report_source.h"
#include "report/report_writer.h"
#include "ui/pc/pc.h"

namespace mdx {

// The printer job of one report: what the report wrote to the printer is sent as one job
// by send() (when the report returns to its menu) and dropped if the job goes out of scope
// unsent (the report failed or gave up).
class PrinterJob {
 public:
  explicit PrinterJob(Printer& printer) : printer_(printer) {}
  ~PrinterJob() {
    if (!sent_) printer_.discard();
  }
  PrinterJob(const PrinterJob&) = delete;
  PrinterJob& operator=(const PrinterJob&) = delete;
  void send() {
    sent_ = true;
    printer_.flush();
  }

 private:
  Printer& printer_;
  bool sent_ = false;
};

using ReportBody = std::function<void(ReportWriter&, ReportSource&)>;

// Prints the title at the cursor, asks for the destination (the game directory, the
// default name and "PRT") and runs the report there. Nothing more happens when the user
// cancels. Failures leave as PcError for the main recovery.
void RunReport(Pc& pc, ReportSource& source, const std::string& title,
               const std::string& reportName, const ReportBody& report);

// The game editor's captured-pieces command: the message area cleared, the title
// "Captured pieces ", the destination for the game's default name and the list. The
// game's file path is not changed.
void CapturedPiecesCommand(Pc& pc, GameContext& ctx, const Settings& settings, int mouseFlag);

}  // namespace mdx
