#pragma once
// The options screen: edits every setting in the message area and writes the settings
// file once, completely, when the last item is done.

#include "game/session.h"
#include "ui/pc/pc.h"

namespace mdx {

// Shows the frame and asks, in order: the default directory, the owner, the display mode
// and the translation (Up / Down, Enter ends), then, when neither the new nor the old mode
// is "Monochrome" or "CGA", the seven palette colours, each shown on the screen at once.
// Escape in the directory or owner field keeps the field's old value. The settings in
// memory hold the new values afterwards.
void OptionsScreen(Pc& pc, Settings& settings);

// One step of a choice that wraps within lo..hi: Up (+1) past hi gives lo, Down (-1)
// below lo gives hi.
int WrapStep(int value, int step, int lo, int hi);

}  // namespace mdx
