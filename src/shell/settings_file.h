#pragma once
// The settings file "mardovex.dat" in the working directory: eleven CR LF lines, the game
// directory, the owner, the display mode, the translation and the seven palette colours
// as number lines.

#include <string>
#include <string_view>

#include "game/session.h"
#include "ui/pc/channels.h"

namespace mdx {

inline constexpr char kSettingsFileName[] = "mardovex.dat";
inline constexpr char kWorkingDirectory[] = "./";

// A game directory as it is stored, typed or read: '\' taken as '/', a closing '/' added,
// the empty text standing for the working directory "./". (A held name's escapes hold no
// ASCII byte, so neither step can touch one.)
std::string StoredDirectory(std::string directory);

// What the options screen offers for a field left empty: "./", "", "Monochrome",
// "English algebraic" and the palette 0 4 1 63 0 3 6.
Settings DefaultSettings();

// The name of a display mode as the settings file and the options screen write it:
// "Monochrome", "EGA text mode", "CGA", "EGA" ("" for Unset).
std::string_view DisplayModeName(DisplayMode mode);
// The mode a display line names, in any letter case: "CGA"; "EGA" or "VGA" as EGA; "EGA TEXT
// MODE"; any other name as Monochrome.
DisplayMode DisplayModeOfName(std::string_view name);

// The five notation names, and "None" for no translation.
inline constexpr std::string_view kNoTranslation = "None";
bool IsNotationName(std::string_view name);

struct SettingsRead {
  Settings settings;  // the values read, the defaults for those that could not be
  int errorCode = 0;  // 0, or the error that stopped the reading (62 short, 13 not a number)
  int errorLocation = 0;
  bool displayModeAsWritten = true;  // the display line is a mode's name exactly as written
};

// Reads the settings file on channel 1 and closes it. Never throws for a short or
// malformed file: the error comes back with the values read so far. The directory line is
// taken as StoredDirectory makes it, the display line as DisplayModeOfName reads it; a
// translation that names no notation counts as "None".
SettingsRead ReadSettingsFile(Channels& channels);

// Writes the whole file on channel 1, replacing the old one only when complete.
void WriteSettingsFile(Channels& channels, const Settings& settings);

}  // namespace mdx
