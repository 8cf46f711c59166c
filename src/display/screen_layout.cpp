/*
 * Switches the one text screen between its areas by setting the row window and then the colours
 * that the display mode gives the area's role.
 */
#include "display/screen_layout.h"

#include "display/screen_colours.h"

namespace mdx {

void SelectBoardWindow(const Ui& ui) {
  ui.pc.screen().setWindow(kBoardTop, kBoardBottom);
  ApplyColours(ui.pc, ColoursOf(ui.displayMode, ColourRole::Board));
}

void SelectScoreWindow(const Ui& ui) {
  ui.pc.screen().setWindow(kScoreTop, kScoreBottom);
  ApplyColours(ui.pc, ColoursOf(ui.displayMode, ColourRole::Score));
}

void SelectMessageColours(const Ui& ui) {
  ApplyColours(ui.pc, ColoursOf(ui.displayMode, ColourRole::Message));
}

void ClearMessageArea(const Ui& ui) {
  ui.pc.screen().setWindow(kMessageTop, kMessageBottom);
  // Colours come before the clearing, so that the emptied rows take them.
  SelectMessageColours(ui);
  ui.pc.screen().clearWindow();
}

void ClearMessageWindow(Pc& pc) {
  pc.screen().setWindow(kMessageTop, kMessageBottom);
  pc.screen().clearWindow();
}

}  // namespace mdx
