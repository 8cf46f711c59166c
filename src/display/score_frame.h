#pragma once
// The frame of the score panel at rows 2-18, columns 45-79.

#include <string_view>

#include "ui/pc/pc.h"

namespace mdx {

// Selects the score window and colours and draws the empty frame, which clears the panel.
void DrawScoreFrame(Pc& pc, std::string_view mode);

}  // namespace mdx
