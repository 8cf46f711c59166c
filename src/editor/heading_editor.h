#pragma once
// The heading editor: the eight heading lines and the owner's name of the game in memory,
// edited once each in a fixed order in the message area. Enter keeps a value; any other
// key starts a new one. There is no cancel. An Opening field that names no opening is
// offered the opening of the game's moves.

#include "game/session.h"
#include "openings/opening_names.h"
#include "ui/pc/pc.h"

namespace mdx {

// Edits game.headings[1..8] and game.ownerName in place. The caller has cleared the
// message area; the message window is cleared again on return.
// The Opening field (heading 5), empty or "Not defined" on arrival, is offered the name of
// the game's opening from the data set's names (none when the data set cannot be read or
// no position of the game is named): Enter takes it, Backspace edits it, any other key
// starts a new value.
void HeadingEditor(Pc& pc, GameRecord& game);
// The same with the names given: null offers none.
void HeadingEditor(Pc& pc, GameRecord& game, const OpeningNames* names);

}  // namespace mdx
