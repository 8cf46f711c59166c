#include "shell/settings_file.h"

#include <algorithm>
#include <array>

#include "rules/process_move.h"
#include "ui/pc/error.h"

namespace mdx {

namespace {

constexpr int kSettingsChannel = 1;

}  // namespace

std::string StoredDirectory(std::string directory) {
  std::replace(directory.begin(), directory.end(), '\\', '/');
  if (directory.empty()) return kWorkingDirectory;
  if (directory.back() != '/') directory += '/';
  return directory;
}

Settings DefaultSettings() {
  Settings s;
  s.gameDirectory = kWorkingDirectory;
  s.ownerName = "";
  s.displayMode = "Monochrome";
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
    channels.open(kSettingsChannel, kSettingsFileName, OpenMode::Input);
    s.gameDirectory = StoredDirectory(channels.readLine(kSettingsChannel));
    s.ownerName = channels.readLine(kSettingsChannel);
    s.displayMode = channels.readLine(kSettingsChannel);
    s.translation = channels.readLine(kSettingsChannel);
    if (!IsNotationName(s.translation)) s.translation = kNoTranslation;
    for (auto& colour : s.palette) colour = static_cast<int>(channels.readNumber(kSettingsChannel));
  } catch (const PcError& error) {
    result.errorCode = error.code();
    result.errorLocation = error.location();
  }
  channels.closeIfOpen(kSettingsChannel);
  return result;
}

void WriteSettingsFile(Channels& channels, const Settings& settings) {
  channels.open(kSettingsChannel, kSettingsFileName, OpenMode::Output);
  channels.writeLine(kSettingsChannel, settings.gameDirectory);
  channels.writeLine(kSettingsChannel, settings.ownerName);
  channels.writeLine(kSettingsChannel, settings.displayMode);
  channels.writeLine(kSettingsChannel, settings.translation);
  for (int colour : settings.palette) channels.writeNumberLine(kSettingsChannel, colour);
  channels.close(kSettingsChannel);
}

}  // namespace mdx
