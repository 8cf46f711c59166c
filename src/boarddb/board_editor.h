#pragma once
// The board editor: the user sets up any position on the drawn board by hand, putting
// pieces of either colour on squares, erasing squares or clearing the whole board, by
// keyboard or by clicking the board and the legend under it. Each changed square is drawn
// at once. Edit > Board, the board database and the text importer use it.

#include "game/session.h"
#include "rules/board.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// Edits `board` in place until the user quits: "q", or "Q" and "E" with nothing after
// them. No legality check is made on the position. On every entry the colour is White
// and the eraser off. A square text that names no square (z9, a blank for the rank) or a
// piece text that names no piece is refused with a beep and changes nothing. With a mouse
// the pointer is shown while the editor waits (its shape by the row under it) and hidden
// while a command runs; it is the arrow on leaving.
void BoardEditor(const Ui& ui, const Settings& settings, int boardTurned, Board& board);

}  // namespace mdx
