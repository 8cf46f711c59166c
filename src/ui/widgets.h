#pragma once
// The screen widgets every menu and confirmation is made of: the menu bar MENUS7 and its
// main-menu variant MAINMENU, the Yes/No dialog BUTTONS and the frame drawers BOX2 / BOX.

#include <array>
#include <string>

#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// Up to 8 items, indexes 1..8 (0 unused); the list ends at the first empty text.
using MenuItems = std::array<std::string, 9>;
MenuItems MakeMenu(std::initializer_list<const char*> items);

// Shows a menu bar on the cursor's row and returns the choice: an upper-case key letter,
// the first character of the highlighted item (Enter), or "Escape".
std::string MENUS7(const Ui& ui, const MenuItems& items);
// The same, plus the click regions above the bar: "EG" (rows 1-18, columns below 18) and
// "EA" (rows 1-18, columns 18-39).
std::string MAINMENU(const Ui& ui, const MenuItems& items);

// The framed Yes/No question at the cursor; answer becomes "Y" or "N". With the cursor
// below row 20 nothing is drawn and the answer stays as it was.
void BUTTONS(const Ui& ui, std::string& answer, const std::string& question);

// Clears (style 0) or frames (1 single, other double) a rectangle; the coordinates are
// normalised in place.
void BOX2(Pc& pc, int& left, int& right, int& top, int& bottom, int style);
// Sets the colours and draws a double frame with a cleared inside.
void BOX(Pc& pc, int& left, int& right, int& top, int& bottom, int fg, int bg);

}  // namespace mdx
