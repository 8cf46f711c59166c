#pragma once
// The parts of the run-wide state of one program run: the settings read at start-up, the
// game context (the one game in memory, the editor state beside it and the game's name and
// path) and each utility's remembered values. The shell holds one of each (Program) and
// hands every routine the parts it works on; a new utility gets a struct of its own here.
// A restart builds them all afresh; nothing of it is global.

#include <array>
#include <string>

#include "game/game_record.h"
#include "game/import_values.h"
#include "ui/ui_context.h"

namespace mdx {

struct Settings {
  std::string gameDirectory;  // always ends in "/"; "./" is the working directory
  std::string ownerName;
  DisplayMode displayMode = DisplayMode::Unset;
  std::string translation;       // "None" or one of the five notation names
  std::array<int, 7> palette{};  // EGA colours for attributes 0..6
};

// The game in memory and its identity. The game directory is settings.gameDirectory.
struct GameContext {
  std::string gameName = "*";  // "*" or "" = not yet named
  std::string gameFilePath;

  GameRecord game;
  EditorState editor;
  // The game as last read, saved or emptied, to tell whether it has changes not saved
  // (game_changes.h).
  GameRecord kept;
};

// The file pickers: the File menu's listing pattern, and whether the picker is skipped.
struct PickerMemory {
  std::string listingPattern = "*";
  int skipPicker = 0;  // 1 when the right button was held as a File menu choice was made
};

// What the utilities remember between their calls (empty until first used).
// Utility > Board DB: the directory, name pattern and extension of the games searched.
struct BoardDbMemory {
  std::string directory, pattern, extension;
};

}  // namespace mdx
