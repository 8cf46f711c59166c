#include "ui/backend/window_loader/window_loader.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <string>

namespace mdx {

namespace {

// The running program's own path, "" when the system does not say.
std::string ProgramPath() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : "";
}

}  // namespace

std::vector<std::string> WindowModulePlaces(const std::string& programPath) {
  const size_t slash = programPath.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : programPath.substr(0, slash);
  return {dir + "/" + kWindowModuleFile,
          dir + "/" + MDX_WINDOW_MODULE_DIR + "/" + kWindowModuleFile};
}

std::unique_ptr<Backend> LoadWindowBackend(const WindowOptions& options) {
#ifndef MDX_HAVE_WINDOW
  (void)options;
  throw WindowError("--ui window is not available: this build has no SDL2 (use --ui terminal)");
#else
  const std::vector<std::string> places = WindowModulePlaces(ProgramPath());
  for (const std::string& place : places) {
    if (access(place.c_str(), F_OK) != 0) continue;
    // The module stays loaded for the rest of the run: the backend's code lives in it.
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      throw WindowError("--ui window is not available: cannot load " + place + ": " + dlerror() +
                        " (use --ui terminal)");
    }
    const auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(module, kWindowModuleEntry));
    if (entry == nullptr) {
      throw WindowError("--ui window is not available: " + place +
                        " is not a window module of this program (use --ui terminal)");
    }
    std::string error;
    Backend* backend = entry(&options, &error);
    if (backend == nullptr) throw WindowError(error);
    return std::unique_ptr<Backend>(backend);
  }
  throw WindowError(
      "--ui window is not available: the window module is not installed (looked for " + places[0] +
      " and " + places[1] + "; use --ui terminal)");
#endif
}

}  // namespace mdx
