/*
 * Makes the window backend through the loaded module's entry point, turning a failed load or a
 * null result into a WindowError.
 */
#include "ui/backend/window_loader/window_loader.h"

#include "module/module_loader.h"

namespace mdx {

std::unique_ptr<Backend> LoadWindowBackend(const WindowOptions& options) {
#ifndef MDX_HAVE_WINDOW
  (void)options;
  throw WindowError("--ui window is not available: this build has no SDL2 (use --ui terminal)");
#else
  const ModuleLoad load = LoadModule(kWindowModuleFile, kWindowModuleEntry);
  if (load.outcome != ModuleLoad::Outcome::Loaded) {
    throw WindowError("--ui window is not available: " + ModuleProblem(load, "window") +
                      "; use --ui terminal");
  }
  std::string error;
  Backend* backend = reinterpret_cast<WindowModuleEntry>(load.entry)(&options, &error);
  // Null means the module caught a std::exception, whose text is now in error.
  if (backend == nullptr) throw WindowError(error);
  // The module released the backend from its own unique_ptr, so ownership is taken up here.
  return std::unique_ptr<Backend>(backend);
#endif
}

}  // namespace mdx
