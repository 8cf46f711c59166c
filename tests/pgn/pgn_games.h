#pragma once
// The games of a PGN text, read as the importer reads them (for the PGN tests).

#include <sstream>
#include <string>
#include <vector>

#include "pgn/pgn_reader.h"

namespace mdx {

inline std::vector<PgnGame> ReadPgnGames(const std::string& text) {
  std::istringstream in(text);
  PgnReader reader(in);
  std::vector<PgnGame> games;
  for (PgnGame game; reader.next(game);) games.push_back(game);
  return games;
}

}  // namespace mdx
