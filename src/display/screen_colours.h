#pragma once
// The colours each display mode uses for the board, the score panel, the message area and
// the text squares. A colour of -1 is left as it is (the two-colour CGA screen has no
// colour setting, the EGA graphics screen sets foregrounds only).

#include "game/session.h"
#include "ui/pc/pc.h"

namespace mdx {

enum class ColourRole { Board, Score, Message, WhiteSquare, BlackPieceSquare };

struct ColourSetting {
  int fg = -1;
  int bg = -1;
  bool operator==(const ColourSetting&) const = default;
};

// The colours of a role in a mode; Unset counts as Monochrome.
ColourSetting ColoursOf(DisplayMode mode, ColourRole role);

// Sets the parts of the setting that are not -1.
void ApplyColours(Pc& pc, ColourSetting colours);

}  // namespace mdx
