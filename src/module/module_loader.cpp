/*
 * Looks for a shared object beside the running program, then in a folder given relative to the
 * program's directory, loads the first one present and looks up its entry symbol. LoadModule
 * records each stage in a ModuleLoad, and ModuleProblem turns that record into a message, which is
 * why the searched places are kept along with the outcome.
 */
#include "module/module_loader.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace mdx {

namespace {

// The running program's own path, "" when the system does not say.
std::string ProgramPath() {
  char path[PATH_MAX];
  // readlink writes no terminating null, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : "";
}

}  // namespace

std::vector<std::string> ModulePlaces(const std::string& programPath, const std::string& file) {
  const size_t slash = programPath.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : programPath.substr(0, slash);
  return {dir + "/" + file, dir + "/" + MDX_MODULE_DIR + "/" + file};
}

ModuleLoad LoadModule(const std::string& file, const char* entryName) {
  ModuleLoad load;
  load.places = ModulePlaces(ProgramPath(), file);
  for (const std::string& place : load.places) {
    if (access(place.c_str(), F_OK) != 0) continue;
    load.place = place;
    // A file that exists settles the search, even when it fails to load. RTLD_NOW makes an
    // unresolved function fail here, with a reason to report, rather than at its first call.
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      const char* reason = dlerror();
      load.outcome = ModuleLoad::Outcome::NotLoaded;
      load.detail = reason != nullptr ? reason : "unknown reason";
      return load;
    }
    load.entry = dlsym(module, entryName);
    load.outcome =
        load.entry != nullptr ? ModuleLoad::Outcome::Loaded : ModuleLoad::Outcome::NoEntry;
    return load;
  }
  return load;
}

std::string ModuleProblem(const ModuleLoad& load, const std::string& name) {
  switch (load.outcome) {
    case ModuleLoad::Outcome::Loaded:
      return "";
    case ModuleLoad::Outcome::NotLoaded:
      return "cannot load " + load.place + ": " + load.detail;
    case ModuleLoad::Outcome::NoEntry:
      return load.place + " is not a " + name + " module of this program";
    case ModuleLoad::Outcome::Missing:
      break;
  }
  std::string looked;
  for (size_t i = 0; i < load.places.size(); ++i)
    looked += (i == 0 ? "" : i + 1 == load.places.size() ? " and " : ", ") + load.places[i];
  return "the " + name + " module is not installed (looked for " + looked + ")";
}

}  // namespace mdx
