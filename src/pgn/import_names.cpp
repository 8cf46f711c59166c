/*
 * Turns a game's headings into a base file name and makes it unique among the names already taken.
 * A caller passes the result of ProposedGameName to take, which reserves the name it returns, so
 * the games of one import cannot clash with each other. Comparisons use the lower-case name with
 * its extension.
 */
#include "pgn/import_names.h"

#include <string_view>

#include "base/text.h"
#include "game/game_names.h"

namespace mdx {

namespace {

constexpr std::string_view kUnsafe = "/\\.*?:\"<>| ";

std::string FileKey(const std::string& baseName) { return lowerCase(baseName + ".gam"); }

// The proposal with its last characters replaced by "~" and the number.
std::string Numbered(const std::string& proposal, long number) {
  const std::string suffix = "~" + std::to_string(number);
  // A proposal no longer than the suffix is replaced whole, as size_t cannot go below zero.
  const size_t keep = proposal.size() > suffix.size() ? proposal.size() - suffix.size() : 0;
  return proposal.substr(0, keep) + suffix;
}

}  // namespace

std::string ProposedGameName(const GameRecord& game) {
  std::string name = SaveGameName(DefaultGameName("", game.headings));
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127 || kUnsafe.find(c) != std::string_view::npos) c = '-';
  }
  return name;
}

FreeGameNames::FreeGameNames(const std::vector<std::string>& existingFiles) {
  for (const std::string& file : existingFiles) taken_.insert(lowerCase(file));
}

bool FreeGameNames::isFree(const std::string& baseName) const {
  return taken_.count(FileKey(baseName)) == 0;
}

std::string FreeGameNames::take(const std::string& proposal) {
  std::string name = proposal;
  if (!isFree(name)) {
    // The count is kept per proposal, so the next clash goes on from the last number tried.
    long& number = nextNumber_[lowerCase(proposal)];
    do name = Numbered(proposal, ++number);
    while (!isFree(name));
  }
  taken_.insert(FileKey(name));
  return name;
}

void FreeGameNames::markTaken(const std::string& baseName) { taken_.insert(FileKey(baseName)); }

}  // namespace mdx
