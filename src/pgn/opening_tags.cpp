#include "pgn/opening_tags.h"

#include <algorithm>

#include "openings/opening_data.h"

namespace mdx {

void AddOpeningTags(std::vector<PgnTag>& tags, const GameRecord& game, const OpeningNames& names) {
  const Opening* opening = OpeningOfGame(names, game);
  if (opening == nullptr) return;
  const auto named = [&](std::string_view name) {
    return std::find_if(tags.begin(), tags.end(),
                        [&](const PgnTag& tag) { return tag.name == name; });
  };
  // An ECO tag the game brought from its own PGN file stays as it was.
  if (named("ECO") != tags.end()) {
    if (named("Opening") == tags.end()) tags.push_back({"Opening", opening->name});
    return;
  }
  auto heading = named("Opening");
  if (heading == tags.end()) {
    tags.push_back({"ECO", opening->eco});
    tags.push_back({"Opening", opening->name});
  } else {
    tags.insert(heading, {"ECO", opening->eco});
  }
}

const OpeningNames* OpeningNamesFor(std::string_view command, std::ostream& err) {
  try {
    return &StandardOpenings();
  } catch (const OpeningDataError& error) {
    err << "mardovex " << command << ": " << error.what() << "\n";
    return nullptr;
  }
}

}  // namespace mdx
