#pragma once
// The main screen's three text windows and their colours: the board (rows 1-19), the score
// panel (rows 2-18) and the message area (rows 20-25). Every routine selects its window
// and colours before it writes.

#include "game/session.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

inline constexpr int kBoardTop = 1, kBoardBottom = 19;
inline constexpr int kScoreTop = 2, kScoreBottom = 18;
inline constexpr int kScoreFrameColumn = 45;  // the score frame's left edge; it ends at 79
inline constexpr int kMessageTop = 20, kMessageBottom = 25;
// Where the menus of the message area put their bar (MENUS7, MAINMENU).
inline constexpr int kMenuRow = 24, kMenuColumn = 3;

// Rows 1-19 and the board colours of the mode.
void SelectBoardWindow(const Ui& ui);
// Rows 2-18 and the score colours of the mode.
void SelectScoreWindow(const Ui& ui);
// The message colours of the mode; the window is not changed.
void SelectMessageColours(const Ui& ui);
// Rows 20-25 in the message colours, cleared; the cursor at row 20, column 1.
void ClearMessageArea(const Ui& ui);
// Rows 20-25 cleared in the colours in force.
void ClearMessageWindow(Pc& pc);

}  // namespace mdx
