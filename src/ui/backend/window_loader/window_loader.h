#pragma once
// The window backend is a module of its own (mardovex-window.so), loaded only when a run
// asks for the window: a run in the terminal maps none of SDL2's libraries and starts in a
// few milliseconds. This is what the program and the module share: the options, the
// failures, and the module's one entry point.

#include <memory>
#include <stdexcept>
#include <string>

#include "ui/pc/backend.h"
#include "ui/pc/error.h"

namespace mdx {

struct WindowOptions {
  bool mouse = true;  // false: the window's mouse is not used (--no-mouse)
};

// The window could not be opened (no module, no display, no video driver).
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown by a wait when the user closed the window: the program's Quit (ui/pc/error.h).
using WindowClosed = CloseRequested;

inline constexpr const char* kWindowModuleFile = "mardovex-window.so";
// The entry point: a new backend, or null with the reason in *error.
inline constexpr const char* kWindowModuleEntry = "mdx_window_backend";
using WindowModuleEntry = Backend* (*)(const WindowOptions* options, std::string* error);

// The window backend from the module where module/module_loader.h finds it. Throws WindowError when
// there is none, when it does not load (SDL2 missing) or when the window does not open.
std::unique_ptr<Backend> LoadWindowBackend(const WindowOptions& options);

}  // namespace mdx
