#include "game/game_names.h"

#include <algorithm>
#include <string_view>

#include "base/text.h"
#include "ui/pc/cp437.h"
#include "ui/pc/dos.h"

namespace mdx {

namespace {

// Characters that would split a name (at its last dot, at a directory) or make it a pattern.
constexpr std::string_view kNotInBaseName = "./\\:*?";

}  // namespace

std::string DefaultGameName(const std::string& gameName,
                            const std::array<std::string, 9>& headings) {
  if (!gameName.empty() && gameName != "*") return gameName;
  std::string opponent = (headings[3] + "----").substr(0, 4);
  std::string date = "----" + headings[2];
  std::string name = opponent + date.substr(date.size() - 4);
  std::replace_if(
      name.begin(), name.end(),
      [](char c) { return kNotInBaseName.find(c) != std::string_view::npos; }, '-');
  // A name starting with "-" reads as an option to the commands a user lists or removes
  // the files with ("rm *.GAM").
  if (name.front() == '-') name.front() = '_';
  return name;
}

std::string SaveGameName(const std::string& gameName) {
  std::string name = gameName;
  // Counted in characters: a character outside code page 437 is held in several bytes.
  const size_t length = ShownName(name).size();
  if (length < kGameNameLength) name.append(kGameNameLength - length, '-');
  return name;
}

std::string GameFilePath(const std::string& directory, const std::string& gameName,
                         const std::string& extension) {
  return directory + gameName + extension;
}

bool SameGameFile(const std::string& path, const std::string& other) {
  constexpr size_t kExtension = 4;  // ".GAM"
  // The size test also protects the subtraction below, which would wrap around for a path shorter
  // than the extension.
  if (path.size() != other.size() || path.size() < kExtension) return false;
  const size_t base = path.size() - kExtension;
  return path.compare(0, base, other, 0, base) == 0 &&
         lowerCase(path.substr(base)) == lowerCase(other.substr(base));
}

std::optional<FoundGame> FindGameFile(Dos& dos, const std::string& directory,
                                      const std::string& pattern) {
  std::optional<FoundFile> found = dos.findFirst(GameFilePath(directory, pattern), 0);
  if (!found) return std::nullopt;
  const std::string& name = found->name;
  // The base comes from the name found, not from the pattern, so "AB*" yields the real file's name
  // in its own spelling.
  std::string base = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
  return FoundGame{base, directory + name};
}

}  // namespace mdx
