#pragma once
// File names for imported games. The proposal is the one DefaultGameName makes for the
// headings (four characters of the opponent, the last four of the date or game number),
// with the characters a file name cannot hold ("/", "\", ".", blanks, wildcards, control
// characters) made "-". A name an existing file has, matched without regard to letter
// case, is never taken: the next free one ends in "~" and a running number that replaces
// the last characters, "Smit9-12" giving "Smit9-~1", "Smit9-~2", ... "Smit9~10", ...
// "Smit~100"; in the directory order they follow the proposal in the order they were
// taken. No name starts with "-" (a shell would read it as an option): leading "-" become
// "_", so an opponent "-wie" or no opponent at all gives "_wie1-01", "________".
//
// A game's key tells games apart for the duplicates an import skips: two games with the
// same headings and moves have the same key.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/game_record.h"

namespace mdx {

std::string ProposedGameName(const GameRecord& game);

struct GameKey {
  unsigned long long a = 0, b = 0;  // two independent hashes of the headings and moves
  bool operator==(const GameKey&) const = default;
};
struct GameKeyHash {
  size_t operator()(const GameKey& key) const { return static_cast<size_t>(key.a ^ key.b); }
};
GameKey KeyOfGame(const GameRecord& game);

class FreeGameNames {
 public:
  // The names of the files already in the directory (code page 437).
  explicit FreeGameNames(const std::vector<std::string>& existingFiles);
  // The first free base name for the proposal; it is taken from now on.
  std::string take(const std::string& proposal);
  // A file of that name (with ".GAM") turned up after all.
  void markTaken(const std::string& baseName);

 private:
  bool isFree(const std::string& baseName) const;
  std::unordered_set<std::string> taken_;  // whole file names, lower case
  std::unordered_map<std::string, long> nextNumber_;
};

}  // namespace mdx
