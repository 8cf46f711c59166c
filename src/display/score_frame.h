#pragma once
// The frame of the score panel at rows 2-18, columns 45-79.

#include "game/session.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// Selects the score window and colours and draws the empty frame, which clears the panel.
void DrawScoreFrame(const Ui& ui);

}  // namespace mdx
