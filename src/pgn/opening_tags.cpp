#include "pgn/opening_tags.h"

#include <algorithm>

#include "openings/opening_data.h"

namespace mdx {

void AddOpeningTags(std::vector<PgnTag>& tags, const GameRecord& game, const OpeningNames& names) {
  const Opening* opening = OpeningOfGame(names, game);
  if (opening == nullptr) return;
  auto heading = std::find_if(tags.begin(), tags.end(),
                              [](const PgnTag& tag) { return tag.name == "Opening"; });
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
