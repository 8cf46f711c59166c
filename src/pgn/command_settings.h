#pragma once
// What the PGN commands take from the settings file "mardovex.dat" in the working
// directory: the game directory (line 1), the owner (line 2) and the translation (line 4).
// Read here without the screen program's settings reader, which sits above this layer;
// the values follow its rules: a missing file gives the options screen's defaults ("./",
// no owner, "English algebraic"), a missing line its default, a translation that names no
// notation "None", and a directory always ends in "/".

#include <string>

namespace mdx {

class Dos;

inline constexpr char kCommandSettingsFile[] = "mardovex.dat";

struct CommandSettings {
  std::string gameDirectory = "./";
  std::string ownerName;
  std::string translation = "English algebraic";
};

CommandSettings ReadCommandSettings(Dos& dos);

}  // namespace mdx
