#pragma once
// One run of the program from start-up to Quit.

#include <memory>
#include <optional>
#include <string>

#include "boarddb/board_db_memory.h"
#include "editor/engine_keys.h"
#include "files/picker_memory.h"
#include "game/session.h"
#include "import/import_values.h"
#include "shell/directory_tree.h"
#include "ui/pc/pc.h"

namespace mdx {

// The run-wide state of one run, held by the shell: its menus take the whole, and every
// routine they call takes the parts it works on. A restart builds a fresh one.
struct Program {
  Settings settings;
  int mouseFlag = 0;  // mouse buttons found at start-up, 0 without a mouse
  GameContext ctx;
  PickerMemory picker;
  BoardDbMemory boardDb;
  ImportValues import;
  std::unique_ptr<DirectoryTree> tree;  // made on the first edit: the editor's F3
  EditorEngine engine;                  // the game editor's chess engine, started on first use
};

// Start-up: the mouse, the options screen when there is no settings file, the settings,
// the screen and printer channels, the screen in the start position and the game named by
// the argument (as typed; "" for none). A short or malformed settings
// file is reported and start-up goes on with the values read and defaults for the rest.
// Given settings are taken instead of the file's (a restart whose settings could not be
// written).
void StartUp(Pc& pc, Program& program, const std::string& argument,
             const std::optional<Settings>& settings = std::nullopt);

// The game directory and name a command-line argument gives: the directory part (up to
// the last '/', a '\' counting as one) or else the working directory, and the name up to
// its first '.'.
struct GameArgument {
  std::string directory;
  std::string name;
};
GameArgument SplitGameArgument(const std::string& argument, const std::string& workingDirectory);

// When the terminal has gone and the game has changes not saved, they are written to the
// game directory as the first of RESCUE01.GAM .. RESCUE99.GAM that does not exist; its
// path, or "" when there was nothing to keep. Throws the error of a write that failed.
inline constexpr const char* kRescueName = "RESCUE";
inline constexpr int kRescueNames = 99;
std::string RescueGame(Pc& pc, const Program& program);

// Start-up, then the main menu until the user confirms Quit. Closing the window is a Quit
// (CloseRequested); when the terminal has gone (TerminalGone) a game with changes not
// saved is written with RescueGame and the exception goes on to the caller, which ends the
// run. Throws RestartProgram for a
// restart; InputExhausted leaves when a headless script ran out.
void RunProgram(Pc& pc, Program& program, const std::string& argument,
                const std::optional<Settings>& settings = std::nullopt);

}  // namespace mdx
