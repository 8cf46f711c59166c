/*
 * Turns the settings into lines of text and back. The reader starts from the defaults and
 * overwrites them field by field, so an error part way still leaves a complete set of values. The
 * writer puts the fields out in the order the reader takes them, so the two must change together.
 */
#include "shell/settings_file.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "rules/process_move.h"
#include "ui/pc/error.h"

namespace mdx {

namespace {

struct ModeName {
  DisplayMode mode;
  std::string_view name;
};

// Both directions use this table: a name altered here is written differently, and a file holding
// the former name then reads as Monochrome.
constexpr std::array<ModeName, 4> kModeNames = {{
    {DisplayMode::Monochrome, "Monochrome"},
    {DisplayMode::EgaText, "EGA text mode"},
    {DisplayMode::Cga, "CGA"},
    {DisplayMode::Ega, "EGA"},
}};

}  // namespace

std::string StoredDirectory(std::string directory) {
  std::replace(directory.begin(), directory.end(), '\\', '/');
  // The empty case must leave before back() looks at a last character. "C:\GAMES" comes out as
  // "C:/GAMES/".
  if (directory.empty()) return kWorkingDirectory;
  if (directory.back() != '/') directory += '/';
  return directory;
}

std::string_view DisplayModeName(DisplayMode mode) {
  for (const ModeName& entry : kModeNames) {
    if (entry.mode == mode) return entry.name;
  }
  return "";
}

DisplayMode DisplayModeOfName(std::string_view name) {
  const std::string upper = upperCase(name);
  // "VGA" has no row in the table, so it is matched first; it is written back as "EGA".
  if (upper == "VGA") return DisplayMode::Ega;
  for (const ModeName& entry : kModeNames) {
    if (upperCase(entry.name) == upper) return entry.mode;
  }
  return DisplayMode::Monochrome;
}

Settings DefaultSettings() {
  Settings s;
  s.gameDirectory = kWorkingDirectory;
  s.ownerName = "";
  s.displayMode = DisplayMode::Monochrome;
  s.translation = "English algebraic";
  s.palette = {0, 4, 1, 63, 0, 3, 6};
  return s;
}

bool IsNotationName(std::string_view name) {
  // Every choice but "None" names a notation.
  return std::find(kTranslationChoices.begin() + 1, kTranslationChoices.end(), name) !=
         kTranslationChoices.end();
}

SettingsRead ReadSettingsFile(Channels& channels) {
  SettingsRead result{DefaultSettings(), 0};
  Settings& s = result.settings;
  try {
    channels.open(kChannelFile, kSettingsFileName, OpenMode::Input);
    s.gameDirectory = StoredDirectory(channels.readLine(kChannelFile));
    s.ownerName = channels.readLine(kChannelFile);
    const std::string mode = channels.readLine(kChannelFile);
    s.displayMode = DisplayModeOfName(mode);
    // Compared with the spelling the writer uses: "ega" selects Ega yet gives false here.
    result.displayModeAsWritten = mode == DisplayModeName(s.displayMode);
    s.translation = channels.readLine(kChannelFile);
    if (!IsNotationName(s.translation)) s.translation = kNoTranslation;
    // If the fourth number fails, the first three colours are the file's and the last four stay at
    // their defaults.
    for (auto& colour : s.palette) colour = static_cast<int>(channels.readNumber(kChannelFile));
  } catch (const PcError& error) {
    result.errorCode = error.code();
    result.errorLocation = error.location();
  }
  channels.closeIfOpen(kChannelFile);
  return result;
}

void WriteSettingsFile(Channels& channels, const Settings& settings) {
  channels.open(kChannelFile, kSettingsFileName, OpenMode::Output);
  channels.writeLine(kChannelFile, settings.gameDirectory);
  channels.writeLine(kChannelFile, settings.ownerName);
  channels.writeLine(kChannelFile, std::string(DisplayModeName(settings.displayMode)));
  channels.writeLine(kChannelFile, settings.translation);
  for (int colour : settings.palette) channels.writeNumberLine(kChannelFile, colour);
  channels.close(kChannelFile);
}

}  // namespace mdx
