#include "shell/recovery.h"

#include "display/screen_layout.h"
#include "game/game_headings.h"
#include "shell/error_report.h"
#include "shell/settings_file.h"

namespace mdx {

namespace {

constexpr int kFallbackNoticeSeconds = 2;

}  // namespace

void AbandonOperationFiles(Pc& pc) {
  for (int channel : {8, 9, 1, 5}) pc.channels().abandon(channel);
}

void MainRecovery(Pc& pc, const Settings& settings, const PcError& error) {
  AbandonOperationFiles(pc);
  ErrorReport(Ui{.pc = pc, .displayMode = settings.displayMode}, error, FileErrorDetail(error));
}

void DisplayFallback(Pc& pc, const Settings& settings, const PcError& error) {
  ErrorReport(Ui{.pc = pc, .displayMode = settings.displayMode}, error);
  // The report's pause leaves the cursor after its prompt: the notice gets a row of its own.
  pc.screen().locate(kMessageTop + 1, 1);
  pc.screen().printLine("Resetting mode to Monochrome.");
  // The restart clears the screen at once: the notice stands for a moment first.
  pc.delaySeconds(kFallbackNoticeSeconds);
  Settings fallback = settings;
  fallback.displayMode = DisplayMode::Monochrome;
  fallback.translation = "English algebraic";
  fallback.palette.fill(0);
  RestartProgram restart;
  try {
    WriteSettingsFile(pc.channels(), fallback);
  } catch (const PcError& writeError) {
    // The old file stays and the user learns why; the fresh start goes on in "Monochrome"
    // all the same.
    ErrorReport(Ui{.pc = pc, .displayMode = settings.displayMode}, writeError);
    restart.settings = fallback;
  }
  throw restart;
}

}  // namespace mdx
