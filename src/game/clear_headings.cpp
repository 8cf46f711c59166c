/*
 * Blanks all headings first, because the loop would otherwise erase the two placeholders.
 */
#include "game/clear_headings.h"

namespace mdx {

void ClearHeadings(GameRecord& game) {
  for (std::string& heading : game.headings) heading.clear();
  game.headings[3] = "Temporary";
  game.headings[2] = "999999";
}

}  // namespace mdx
