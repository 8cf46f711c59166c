#include "shell/restart.h"

namespace mdx {

void ResetMachineForRestart(Pc& pc) {
  pc.channels().closeAll();
  pc.setVideoMode(kModeText);
  pc.resetPalette();
  pc.screen().setWindow(1, TextScreen::kRows);
  pc.screen().color(7, 0);
}

}  // namespace mdx
