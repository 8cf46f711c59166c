/*
 * Selects the rows and colours for the output that follows; both are screen state, so they stay in
 * force until another selection replaces them.
 */
#include "display/screen_layout.h"

#include "display/screen_colours.h"

namespace mdx {

void SelectBoardWindow(Pc& pc, DisplayMode mode) {
  pc.screen().setWindow(kBoardTop, kBoardBottom);
  ApplyColours(pc, ColoursOf(mode, ColourRole::Board));
}

void SelectScoreWindow(Pc& pc, DisplayMode mode) {
  pc.screen().setWindow(kScoreTop, kScoreBottom);
  ApplyColours(pc, ColoursOf(mode, ColourRole::Score));
}

void SelectMessageColours(Pc& pc, DisplayMode mode) {
  ApplyColours(pc, ColoursOf(mode, ColourRole::Message));
}

void ClearMessageArea(Pc& pc, DisplayMode mode) {
  pc.screen().setWindow(kMessageTop, kMessageBottom);
  // Colours come before the clear, so that the emptied rows are in the message colours.
  SelectMessageColours(pc, mode);
  pc.screen().clearWindow();
}

void ClearMessageWindow(Pc& pc) {
  pc.screen().setWindow(kMessageTop, kMessageBottom);
  pc.screen().clearWindow();
}

}  // namespace mdx
