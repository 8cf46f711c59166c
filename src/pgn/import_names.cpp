#include "pgn/import_names.h"

#include <algorithm>
#include <string_view>

#include "base/text.h"
#include "game/game_names.h"
#include "game/kept_tags.h"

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
  // The same rule as the proposal's, for a leading character made "-" just above.
  if (name.front() == '-') name.front() = '_';
  return name;
}

GameKey KeyOfGame(const GameRecord& game) {
  // FNV-1a and a multiplicative hash with another seed, over each text and its end.
  GameKey key{1469598103934665603ULL, 0x9E3779B97F4A7C15ULL};
  const auto add = [&](const std::string& text) {
    for (char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      key.a = (key.a ^ byte) * 1099511628211ULL;
      key.b = (key.b + byte + 1) * 0xBF58476D1CE4E5B9ULL;
      key.b ^= key.b >> 31;
    }
    key.a = (key.a ^ 0x100) * 1099511628211ULL;
    key.b = (key.b + 0x101) * 0x94D049BB133111EBULL;
    key.b ^= key.b >> 29;
  };
  for (size_t i = 1; i < game.headings.size(); ++i) add(game.headings[i]);
  // The owner line holds White's name where the owner played neither side, and the kept
  // tags the Site, Round and the rest: games that differ there are different games.
  add(game.ownerName);
  const int annotations = std::min(game.annotationCount, kAnnotationCapacity);
  for (int i = annotations; i >= 1; --i) {
    const std::string& annotation = game.annotations[static_cast<size_t>(i)];
    if (IsKeptTagsAnnotation(annotation)) {
      add(annotation);
      break;
    }
  }
  for (int i = 1; i <= std::min(game.moveCount, kMoveCapacity); ++i)
    add(game.moves[static_cast<size_t>(i)]);
  return key;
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
