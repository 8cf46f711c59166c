/*
 * Carries one report through title, destination prompt, body and closing of the file channel, and
 * sends whatever reached the printer last. The PrinterJob is built before the prompt, so a
 * cancelled prompt or an exception from the body passes through its destructor, which discards the
 * pending output. Only a body that returns normally gets as far as send().
 */
#include "report/report_run.h"

#include <array>

#include "display/screen_layout.h"
#include "game/game_names.h"
#include "report/captured_pieces.h"
#include "report/choose_output.h"

namespace mdx {

namespace {

constexpr const char* kReportExtension = "PRT";

constexpr int kNoteRow = 25;

}  // namespace

void PrinterJob::send() {
  // Set before the flush, so the destructor does not discard after a flush that throws either.
  sent_ = true;
  Printer& printer = pc_.printer();
  // A report to the screen or a file leaves row 25 and the keys typed ahead alone.
  if (!printer.hasPending()) return;
  TextScreen& screen = pc_.screen();
  std::array<Cell, TextScreen::kCols> saved{};
  for (int col = 1; col <= TextScreen::kCols; ++col)
    saved[static_cast<size_t>(col - 1)] = screen.at(kNoteRow, col);
  // sizeof counts the terminating null, so the + 1 makes the padding exact: 37 characters and
  // kCols - 37 blanks.
  const std::string note =
      std::string(kSendingNote) + std::string(TextScreen::kCols - sizeof kSendingNote + 1, ' ');
  for (int col = 1; col <= TextScreen::kCols; ++col)
    screen.put(kNoteRow, col, static_cast<uint8_t>(note[static_cast<size_t>(col - 1)]));
  pc_.present();
  const auto restore = [&] {
    const int fg = screen.fg(), bg = screen.bg();
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      const Cell& cell = saved[static_cast<size_t>(col - 1)];
      screen.color(cell.fg, cell.bg);
      screen.put(kNoteRow, col, cell.ch);
    }
    screen.color(fg, bg);
    pc_.discardTypeAhead();
  };
  try {
    printer.flush();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void RunReport(Pc& pc, ReportSource& source, const std::string& title,
               const std::string& reportName, const ReportBody& report) {
  PrinterJob job(pc);
  pc.screen().print(title);
  const std::optional<int> channel =
      ChooseOutput(source.uiOn(pc), source.settings.gameDirectory, reportName, kReportExtension);
  if (!channel) return;
  ReportWriter out(pc, *channel);
  report(out, source);
  pc.channels().closeIfOpen(kChannelFile);
  job.send();
}

void CapturedPiecesCommand(const Ui& ui, GameContext& ctx, const Settings& settings) {
  ReportSource source = ReportSourceOf(ctx, settings, ui.mouseFlag);
  ClearMessageArea(ui);
  RunReport(ui.pc, source, "Captured pieces ",
            DefaultGameName(source.gameName, source.game.headings),
            [](ReportWriter& out, ReportSource& s) { CapturedPieces(out, s); });
}

}  // namespace mdx
