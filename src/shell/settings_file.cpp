#include "shell/settings_file.h"

#include <array>

#include "ui/pc/error.h"

namespace mdx {

namespace {

constexpr int kSettingsChannel = 1;

constexpr std::array<std::string_view, 5> kNotationNames = {
    "Long algebraic", "English algebraic", "Computer algebraic", "English descriptive",
    "International numeric"};

}  // namespace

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
  for (auto notation : kNotationNames) {
    if (notation == name) return true;
  }
  return false;
}

SettingsRead ReadSettingsFile(Channels& channels) {
  SettingsRead result{DefaultSettings(), 0};
  Settings& s = result.settings;
  try {
    channels.open(kSettingsChannel, kSettingsFileName, OpenMode::Input);
    s.gameDirectory = channels.readLine(kSettingsChannel);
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
