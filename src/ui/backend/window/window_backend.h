#pragma once
// The window backend (SDL2): the whole emulated screen in pixels, the graphics modes
// included, scaled by a whole factor; the mouse pointer drawn into the frame; keys as the
// PC's codes; sound through SDL audio. Built into the window module, whose entry point
// creates it for the program.

#include <memory>

#include "ui/backend/window_loader/window_loader.h"
#include "ui/pc/backend.h"
#include "ui/pc/error.h"

namespace mdx {

std::unique_ptr<Backend> MakeWindowBackend(const WindowOptions& options);

}  // namespace mdx
