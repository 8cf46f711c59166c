/*
 * Fills a CommandSettings from the first four lines of the settings file, starting with the
 * defaults, which stay when the file is missing, unreadable or longer than 65536 bytes.
 */
#include "pgn/command_settings.h"

#include <algorithm>

#include "rules/process_move.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/text_lines.h"

namespace mdx {

namespace {

// A settings file is eleven short lines; anything much longer is no settings file.
constexpr size_t kLargestSettings = 1 << 16;

}  // namespace

CommandSettings ReadCommandSettings(Dos& dos) {
  CommandSettings settings;
  if (!dos.fileExists(kCommandSettingsFile)) return settings;
  std::string bytes;
  try {
    bytes = dos.fileSystem().readFile(dos.resolve(kCommandSettingsFile));
  } catch (const PcError&) {
    return settings;
  }
  if (bytes.size() > kLargestSettings) return settings;
  TextLineReader reader(bytes);
  std::string lines[4];
  int read = 0;
  for (std::string& line : lines) {
    if (reader.atEnd()) break;
    line = reader.next();
    ++read;
  }
  if (!lines[0].empty()) settings.gameDirectory = lines[0];
  std::replace(settings.gameDirectory.begin(), settings.gameDirectory.end(), '\\', '/');
  // back() needs a non-empty text, which holds because an empty first line keeps "./". Backslashes
  // are already turned, so "GAMES\" ends as "GAMES/" without a second slash.
  if (settings.gameDirectory.back() != '/') settings.gameDirectory += '/';
  settings.ownerName = lines[1];
  // A file of fewer than four lines keeps the default translation.
  if (read == 4) {
    const auto* found =
        std::find(kTranslationChoices.begin() + 1, kTranslationChoices.end(), lines[3]);
    settings.translation = found != kTranslationChoices.end() ? lines[3] : std::string(kNone);
  }
  return settings;
}

}  // namespace mdx
