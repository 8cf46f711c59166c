#pragma once
// The parts of the run-wide state of one program run that every screen shares: the settings
// read at start-up and the game context (the one game in memory, the editor state beside it
// and the game's name and path). What a feature remembers between its calls is a struct of
// its own layer (files/picker_memory.h, boarddb/board_db_memory.h, import/import_values.h);
// the shell's Program composes them all. A restart builds them all afresh; nothing of it is
// global.

#include <array>
#include <string>

#include "game/game_record.h"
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

}  // namespace mdx
