#pragma once
// The run-wide state of one program run: the settings read at start-up, the shell's
// remembered values, the one game in memory and the editor state beside it. A restart
// builds a fresh one; nothing of it is global.

#include <array>
#include <string>

#include "game/game_record.h"
#include "game/import_values.h"

namespace mdx {

struct Settings {
  std::string gameDirectory;  // always ends in "/"; "./" is the working directory
  std::string ownerName;
  std::string displayMode;  // "Monochrome", "EGA text mode", "CGA", "EGA"
  std::string translation;  // "None" or one of the five notation names
  std::array<int, 7> palette{};  // EGA colours for attributes 0..6
};

struct Session {
  Settings settings;
  int mouseFlag = 0;  // mouse buttons found at start-up, 0 without a mouse

  // Identity of the game in memory. The game directory is settings.gameDirectory.
  std::string gameName = "*";  // "*" or "" = not yet named
  std::string gameFilePath;

  std::string documentDirectory;
  std::string listingPattern = "*";
  int skipPicker = 0;  // 1 when the right button was held as a File menu choice was made

  // Values the utilities remember between their calls (empty until first used).
  std::string boardDbDirectory, boardDbPattern, boardDbExtension;
  ImportValues import;

  GameRecord game;
  EditorState editor;
};

}  // namespace mdx
