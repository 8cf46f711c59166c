#include "shell/program.h"

#include <new>
#include <stdexcept>

#include "display/display_failure.h"
#include "files/file_spec.h"
#include "game/game_names.h"
#include "shell/menu_actions.h"
#include "shell/menus.h"
#include "shell/options_screen.h"
#include "shell/recovery.h"
#include "shell/screen_build.h"
#include "shell/settings_file.h"
#include "ui/input.h"

namespace mdx {

namespace {

// Runs a step of the shell under its recovery: a failure of the display set-up or drawing
// gets the display fallback, every other failure the main recovery.
template <typename Step>
void Recovered(Pc& pc, Session& session, Step&& step) {
  try {
    step();
  } catch (const DisplayFailure& failure) {
    DisplayFallback(pc, session, failure);
  } catch (const PcError& error) {
    MainRecovery(pc, session, error);
  } catch (const std::logic_error& failure) {
    MainRecovery(pc, session, ErrorOfFailure(failure));
  } catch (const std::bad_alloc& failure) {
    MainRecovery(pc, session, ErrorOfFailure(failure));
  }
}

// The settings, asked for first when the file is missing. Errors are reported here, so
// that start-up always completes: a working directory that cannot be searched is a
// settings fault like a short file, and start-up goes on with the defaults.
void LoadSettings(Pc& pc, Session& session) {
  bool found = false;
  try {
    found = pc.dos().fileExists(kSettingsFileName);
  } catch (const PcError& error) {
    session.settings = DefaultSettings();
    MainRecovery(pc, session, error);
    return;
  }
  if (!found) {
    try {
      OptionsScreen(pc, session.settings);
    } catch (const PcError& error) {
      // The file could not be written: go on with what was entered.
      MainRecovery(pc, session, error);
      return;
    }
  }
  SettingsRead read = ReadSettingsFile(pc.channels());
  session.settings = read.settings;
  if (read.errorCode != 0) {
    MainRecovery(pc, session, PcError(read.errorCode, read.errorLocation));
  }
}

void OpenArgumentGame(Pc& pc, Session& session, const std::string& argument) {
  const GameArgument split = SplitGameArgument(argument, pc.dos().currentDirectory());
  session.settings.gameDirectory = split.directory;
  session.gameName = split.name;
  session.gameFilePath = GameFilePath(split.directory, split.name, ".gam");
  Recovered(pc, session, [&] { ReadSessionGame(pc, session); });
}

}  // namespace

GameArgument SplitGameArgument(const std::string& argument, const std::string& workingDirectory) {
  FileSpec parts{workingDirectory, "", ""};
  SPLITSPEC(argument, parts);
  return {parts.directory, parts.name};
}

void StartUp(Pc& pc, Session& session, const std::string& argument,
             const std::optional<Settings>& settings) {
  pc.screen().clearAll();
  session.mouseFlag = ResetMouse(pc);
  if (settings) {
    session.settings = *settings;
  } else {
    LoadSettings(pc, session);
  }
  pc.channels().open(2, "SCRN:", OpenMode::Output);
  pc.channels().open(3, "LPT1:", OpenMode::Output);
  session.stats.listingPattern = "*";
  session.gameName = "*";
  session.documentDirectory = session.settings.gameDirectory;
  // The owner is one value: the settings give it, and every game read replaces it.
  session.game.ownerName = session.settings.ownerName;
  SetStartPosition(session.game.board);
  BuildScreen(pc, session);
  if (!argument.empty()) OpenArgumentGame(pc, session, argument);
}

void RunProgram(Pc& pc, Session& session, const std::string& argument,
                const std::optional<Settings>& settings) {
  Recovered(pc, session, [&] { StartUp(pc, session, argument, settings); });
  for (bool quit = false; !quit;) {
    Recovered(pc, session, [&] { quit = MainMenuPass(pc, session) == MenuOutcome::Quit; });
  }
}

}  // namespace mdx
