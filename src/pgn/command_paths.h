#pragma once
// Paths named on the command line (UTF-8, the system's own) and in the settings (code
// page 437), as the file system's paths, and the game files of a directory.

#include <string>
#include <vector>

namespace mdx {

class Dos;

// A command-line path: as given when it exists, else found without regard to letter case
// (as the program finds every name), else as given.
std::string ArgumentPath(Dos& dos, const std::string& argument);
// A path of the settings (code page 437), found without regard to letter case.
std::string SettingsPath(Dos& dos, const std::string& path);

// The ordinary files matching "*.GAM" in a directory (not hidden), as paths, in the
// directory order of the program (case-folded alphabetical order of their code-page-437
// names).
std::vector<std::string> GameFilesOf(Dos& dos, const std::string& directory);

// The names of all entries of a directory, in code page 437.
std::vector<std::string> NamesIn(Dos& dos, const std::string& directory);

// A short text for an error code of the error table, without the number (for messages
// that name the file).
std::string ErrorText(int code);

}  // namespace mdx
