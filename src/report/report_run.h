#pragma once
// One report from its title to its return: the title, the destination prompt, the report
// on the chosen channel and channel 1 closed. What it wrote to the printer is sent as one
// job when it returns, and dropped when it fails, so an abandoned report prints nothing.

#include <functional>
#include <string>

#include "report/report_source.h"
#include "report/report_writer.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// The printer job of one report: what the report wrote to the printer is sent as one job
// by send() (when the report returns to its menu) and dropped if the job goes out of scope
// unsent (the report failed or gave up).
class PrinterJob {
 public:
  explicit PrinterJob(Pc& pc) : pc_(pc) {}
  ~PrinterJob() {
    if (!sent_) pc_.printer().discard();
  }
  PrinterJob(const PrinterJob&) = delete;
  PrinterJob& operator=(const PrinterJob&) = delete;
  // Sends the job. While a printer takes it (a spooler may take up to its time limit) row
  // 25 says so; the row is given back afterwards, and whatever was typed meanwhile is
  // dropped, so that it cannot answer a question the user has not seen yet.
  void send();

 private:
  Pc& pc_;
  bool sent_ = false;
};

// What row 25 shows while a job is sent.
inline constexpr char kSendingNote[] = "Sending the report to the printer ...";

using ReportBody = std::function<void(ReportWriter&, ReportSource&)>;

// Prints the title at the cursor, asks for the destination (the game directory, the
// default name and "PRT") and runs the report there. Nothing more happens when the user
// cancels. Failures leave as PcError for the main recovery.
void RunReport(Pc& pc, ReportSource& source, const std::string& title,
               const std::string& reportName, const ReportBody& report);

// The game editor's captured-pieces command: the message area cleared, the title
// "Captured pieces ", the destination for the game's default name and the list. The
// game's file path is not changed.
void CapturedPiecesCommand(const Ui& ui, GameContext& ctx, const Settings& settings);

}  // namespace mdx
