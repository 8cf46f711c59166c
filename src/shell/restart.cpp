#include "shell/restart.h"

#include "ui/pc/error.h"

namespace mdx {

void ResetMachineForRestart(Pc& pc) {
  try {
    pc.channels().closeAll();
  } catch (const PcError&) {
    // A file that cannot be written now has nowhere to be reported: the restart discards
    // everything, and every channel is closed all the same.
  }
  pc.setVideoMode(kModeText);
  pc.resetPalette();
  pc.screen().setWindow(1, TextScreen::kRows);
  pc.screen().color(7, 0);
}

}  // namespace mdx
