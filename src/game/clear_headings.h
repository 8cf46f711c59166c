#pragma once
// The headings of a game that has none yet: all eight empty, then the opponent
// "Temporary" and the date or game number "999999", so that a game filed before its
// headings are given has recognisable placeholders.

#include "game/game_record.h"

namespace mdx {

void ClearHeadings(GameRecord& game);

}  // namespace mdx
