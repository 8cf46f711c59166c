#pragma once
// Names and paths of game files: the base name proposed for a game, the name a save
// writes, the path in the game directory, and the file an Open finds.

#include <array>
#include <optional>
#include <string>

namespace mdx {

class Dos;

inline constexpr int kGameNameLength = 8;

// The base name proposed for the game in memory: its own name unless that is "" or "*";
// otherwise the first four characters of the opponent (heading 3) padded with "-", then
// the last four of "----" + heading 2, so "Smith" and "1989-12" give "Smit9-12". In a
// name made from headings every character that cannot stand in a base name (a dot, a
// directory separator, ":" or a wildcard) becomes "-": "Dr.No" and "12.05.89" give
// "Dr-N5-89". Such a name never starts with "-": a first "-" becomes "_" (no opponent
// and no date give "_-------").
std::string DefaultGameName(const std::string& gameName,
                            const std::array<std::string, 9>& headings);

// The base name a save writes: shorter names padded with "-" to 8 characters ("KASP"
// gives "KASP----"); longer names are kept as they are.
std::string SaveGameName(const std::string& gameName);

// directory (ending in "/") + base name + extension. Files are found without regard to
// letter case, so ".gam" and ".GAM" name the same file.
std::string GameFilePath(const std::string& directory, const std::string& gameName,
                         const std::string& extension = ".GAM");

// True when two game file paths differ at most in the letter case of their extension, as
// "./kasp----.GAM" (what a save of the name kasp---- builds) and "./kasp----.gam" (the
// file it was read from) do; a "KASP----.GAM" beside them is another file.
bool SameGameFile(const std::string& path, const std::string& other);

struct FoundGame {
  std::string gameName;  // the found file's name without its last four characters
  std::string gameFilePath;
};

// The first ordinary file of the directory matching the base-name pattern + ".GAM" (as
// Open takes it), or nothing when none matches.
std::optional<FoundGame> FindGameFile(Dos& dos, const std::string& directory,
                                      const std::string& pattern);

}  // namespace mdx
