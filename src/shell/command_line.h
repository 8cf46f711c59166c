#pragma once
// The program's command line: an optional game file and the options of the headless and
// terminal runs.

#include <optional>
#include <string>
#include <vector>

namespace mdx {

struct CommandLine {
  std::string gameFile;  // held (cp437) as typed, leading blanks removed; "" for none
  bool headless = false;
  std::string scriptFile;  // -s
  std::string screenDump, attrDump, soundLog;
  std::string png;  // --png: the last frame shown (headless or window)
  bool mouse = true;
  std::string ui = "terminal";
  bool help = false;
  bool version = false;
};

struct CommandLineParse {
  CommandLine options;
  std::string error;  // "" when the command line is usable
};

// Parses the arguments after the program name. A bad option, a missing value, a second
// game file, --headless without -s and an unknown or unavailable --ui are errors.
CommandLineParse ParseCommandLine(const std::vector<std::string>& args);

// The --help text.
std::string UsageText();
// The keys a first game needs, which "--help" ends with.
std::string FirstGameKeysText();

}  // namespace mdx
