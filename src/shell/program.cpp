#include "shell/program.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "display/display_failure.h"
#include "files/file_spec.h"
#include "game/game_changes.h"
#include "game/game_file.h"
#include "game/game_names.h"
#include "shell/error_report.h"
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
void Recovered(Pc& pc, const Settings& settings, Step&& step) {
  try {
    step();
  } catch (const DisplayFailure& failure) {
    DisplayFallback(pc, settings, failure);
  } catch (const PcError& error) {
    MainRecovery(pc, settings, error);
  } catch (const std::logic_error& failure) {
    MainRecovery(pc, settings, ErrorOfFailure(failure));
  } catch (const std::bad_alloc& failure) {
    MainRecovery(pc, settings, ErrorOfFailure(failure));
  }
}

// The settings, asked for first when the file is missing. Errors are reported here, so
// that start-up always completes: a working directory that cannot be searched is a
// settings fault like a short file, and start-up goes on with the defaults.
void LoadSettings(Pc& pc, Settings& settings) {
  bool found = false;
  try {
    found = pc.dos().fileExists(kSettingsFileName);
  } catch (const PcError& error) {
    settings = DefaultSettings();
    MainRecovery(pc, settings, error);
    return;
  }
  if (!found) {
    try {
      OptionsScreen(pc, settings);
    } catch (const PcError& error) {
      // The file could not be written: go on with what was entered.
      MainRecovery(pc, settings, error);
      return;
    }
  }
  SettingsRead read = ReadSettingsFile(pc.channels());
  settings = read.settings;
  if (read.errorCode != 0) {
    // The report comes before the display is set up: until then a mode spelled otherwise
    // than the program writes it ("ega", "VGA", "MONO") names no mode.
    Settings reported = read.settings;
    if (!read.displayModeAsWritten) reported.displayMode = DisplayMode::Unset;
    MainRecovery(pc, reported, PcError(read.errorCode, read.errorLocation));
  }
}

void OpenArgumentGame(Pc& pc, GameContext& ctx, Settings& settings, const std::string& argument) {
  const GameArgument split = SplitGameArgument(argument, pc.dos().currentDirectory());
  settings.gameDirectory = split.directory;
  ctx.gameName = split.name;
  ctx.gameFilePath = GameFilePath(split.directory, split.name, ".gam");
  Recovered(pc, settings, [&] { ReadSessionGame(pc, ctx, settings); });
}

}  // namespace

GameArgument SplitGameArgument(const std::string& argument, const std::string& workingDirectory) {
  FileSpec parts{workingDirectory, "", ""};
  SPLITSPEC(argument, parts);
  return {parts.directory, parts.name};
}

void StartUp(Pc& pc, Program& program, const std::string& argument,
             const std::optional<Settings>& settings) {
  pc.screen().clearAll();
  program.mouseFlag = ResetMouse(pc);
  if (settings) {
    program.settings = *settings;
  } else {
    LoadSettings(pc, program.settings);
  }
  // What a run killed while it saved left in the game directory goes now; other
  // directories are cleaned when they are first written to.
  try {
    pc.dos().fileSystem().removeStaleTemporaries(pc.dos().resolve(program.settings.gameDirectory));
  } catch (const PcError&) {
    // A directory that cannot be searched is reported when it is used.
  }
  pc.channels().open(kChannelScreen, "SCRN:", OpenMode::Output);
  pc.channels().open(kChannelPrinter, "LPT1:", OpenMode::Output);
  GameContext& ctx = program.ctx;
  program.picker.listingPattern = "*";
  ctx.gameName = "*";
  program.import.documentDirectory = program.settings.gameDirectory;
  // The owner is one value: the settings give it, and every game read replaces it.
  ctx.game.ownerName = program.settings.ownerName;
  SetStartPosition(ctx.game.board);
  MarkKept(ctx);
  BuildScreen(pc, ctx, program.settings);
  if (!argument.empty()) OpenArgumentGame(pc, ctx, program.settings, argument);
}

std::string RescueGame(Pc& pc, const Program& program) {
  const GameContext& ctx = program.ctx;
  if (!HasUnsavedChanges(ctx)) return "";
  const std::string& directory = program.settings.gameDirectory;
  for (int n = 1; n <= kRescueNames; ++n) {
    const std::string number = std::to_string(n);
    const std::string path =
        GameFilePath(directory, kRescueName + std::string(n < 10 ? "0" : "") + number);
    if (pc.dos().fileExists(path)) continue;
    WriteGameFile(pc.dos(), path, ctx.game);
    return path;
  }
  RaiseError(kErrorFileAlreadyExists);
}

void RunProgram(Pc& pc, Program& program, const std::string& argument,
                const std::optional<Settings>& settings) {
  Recovered(pc, program.settings, [&] { StartUp(pc, program, argument, settings); });
  const Ui ui{pc, program.mouseFlag, program.settings.displayMode};
  bool closed = false;  // the window was closed: the next pass asks what Quit asks
  for (bool quit = false; !quit;) {
    try {
      Recovered(pc, program.settings, [&] {
        const bool asked = std::exchange(closed, false);
        quit = asked ? QuitConfirmed(ui, program) : MainMenuPass(ui, program) == MenuOutcome::Quit;
      });
    } catch (const CloseRequested&) {
      // Whatever was in progress is abandoned, as after an error; the game stays.
      AbandonOperationFiles(pc);
      closed = true;
    } catch (TerminalGone& gone) {
      AbandonOperationFiles(pc);
      try {
        gone.rescuedTo = RescueGame(pc, program);
      } catch (const PcError& error) {
        gone.rescueError = ErrorMessage(error.code(), error.location());
      }
      throw;
    }
  }
}

}  // namespace mdx
