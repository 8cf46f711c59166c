#pragma once
// The program's run-time modules (the window, the PDF renderer): shared objects that are
// loaded only when a run first needs them, so that a run without them maps none of their
// libraries. A module stands beside the program in the build tree and in lib/mardovex/ of
// the install prefix's library folder when installed; this is the one place that knows
// where to look and how to load one.

#include <string>
#include <vector>

namespace mdx {

// Where the module file is looked for, in order, for the program at that path: beside the
// program (the build tree), then in the program's library folder of the install prefix.
std::vector<std::string> ModulePlaces(const std::string& programPath, const std::string& file);

// What came of looking for a module and its entry point.
struct ModuleLoad {
  enum class Outcome {
    Loaded,     // entry is the module's entry point
    Missing,    // no file in any of the places
    NotLoaded,  // the file found did not load (detail says why: a library missing, ...)
    NoEntry,    // the file found is no module of this program (no such entry point)
  };
  Outcome outcome = Outcome::Missing;
  void* entry = nullptr;
  std::string place;                // the file found (all but Missing)
  std::string detail;               // NotLoaded: the system's reason
  std::vector<std::string> places;  // where it was looked for
};

// Looks for the module file in ModulePlaces of the running program and, in the first place
// that has it, loads it and finds the entry point. A loaded module stays loaded for the rest
// of the run: the code it hands out lives in it.
ModuleLoad LoadModule(const std::string& file, const char* entryName);

// Why the module could not be had, in words, for a message: "the NAME module is not
// installed (looked for A and B)", "cannot load A: REASON", "A is not a NAME module of this
// program". "" when it loaded.
std::string ModuleProblem(const ModuleLoad& load, const std::string& name);

}  // namespace mdx
