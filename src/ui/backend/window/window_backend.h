#pragma once
// The window backend (SDL2): the whole emulated screen in pixels, the graphics modes
// included, scaled by a whole factor; the mouse pointer drawn into the frame; keys as the
// PC's codes; sound through SDL audio. Only main.cpp creates it.

#include <memory>
#include <stdexcept>

#include "ui/pc/backend.h"
#include "ui/pc/error.h"

namespace mdx {

struct WindowOptions {
  bool mouse = true;  // false: the window's mouse is not used (--no-mouse)
};

// The window could not be opened (no display, no video driver).
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown by a wait when the user closed the window: the program's Quit (ui/pc/error.h).
using WindowClosed = CloseRequested;

std::unique_ptr<Backend> MakeWindowBackend(const WindowOptions& options);

}  // namespace mdx
