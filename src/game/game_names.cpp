#include "game/game_names.h"

#include "ui/pc/dos.h"

namespace mdx {

std::string DefaultGameName(const std::string& gameName,
                            const std::array<std::string, 9>& headings) {
  if (!gameName.empty() && gameName != "*") return gameName;
  std::string opponent = (headings[3] + "----").substr(0, 4);
  std::string date = "----" + headings[2];
  return opponent + date.substr(date.size() - 4);
}

std::string SaveGameName(const std::string& gameName) {
  std::string name = gameName;
  if (name.size() < kGameNameLength) name.append(kGameNameLength - name.size(), '-');
  return name;
}

std::string GameFilePath(const std::string& directory, const std::string& gameName,
                         const std::string& extension) {
  return directory + gameName + extension;
}

std::optional<FoundGame> FindGameFile(Dos& dos, const std::string& directory,
                                      const std::string& pattern) {
  std::optional<FoundFile> found = dos.findFirst(GameFilePath(directory, pattern), 0);
  if (!found) return std::nullopt;
  const std::string& name = found->name;
  std::string base = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
  return FoundGame{base, directory + name};
}

}  // namespace mdx
