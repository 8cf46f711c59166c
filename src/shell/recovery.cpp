#include "shell/recovery.h"

#include "shell/error_report.h"
#include "shell/settings_file.h"

namespace mdx {

void MainRecovery(Pc& pc, const Session& session, const PcError& error) {
  for (int channel : {8, 9, 1, 5}) pc.channels().closeIfOpen(channel);
  ErrorReport(pc, session.settings.displayMode, error);
}

void DisplayFallback(Pc& pc, const Session& session, const PcError& error) {
  ErrorReport(pc, session.settings.displayMode, error);
  pc.screen().printLine("Resetting mode to Monochrome.");
  Settings fallback = session.settings;
  fallback.displayMode = "Monochrome";
  fallback.translation = "English algebraic";
  fallback.palette.fill(0);
  try {
    WriteSettingsFile(pc.channels(), fallback);
  } catch (const PcError& writeError) {
    // The old file stays; the user learns why the next start may fail the same way.
    ErrorReport(pc, session.settings.displayMode, writeError);
  }
  throw RestartProgram{};
}

void StatisticsRecovery(Pc& pc, const Session& session, const PcError& error) {
  ErrorReport(pc, session.settings.displayMode, error);
  throw RestartProgram{};
}

}  // namespace mdx
