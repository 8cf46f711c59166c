#pragma once
// The heading editor: the eight heading lines and the owner's name of the game in memory,
// edited once each in a fixed order in the message area. Enter keeps a value; any other
// key starts a new one. There is no cancel.

#include "game/session.h"
#include "ui/pc/pc.h"

namespace mdx {

// Edits game.headings[1..8] and game.ownerName in place. The caller has cleared the
// message area; the message window is cleared again on return.
void HeadingEditor(Pc& pc, GameRecord& game);

}  // namespace mdx
