/*
 * Turns path words and directory entries into file-system paths, and error codes into short
 * messages. Names are compared in the form HeldName gives them, but the paths handed out for game
 * files are built from the entry's own name. Nothing is kept between calls, so each lookup asks
 * the file system of the Dos object again. An error raised while listing a directory is not caught
 * here and passes to the caller.
 */
#include "pgn/command_paths.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "ui/pc/cp437.h"
#include "ui/pc/dos.h"
#include "ui/pc/error_codes.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

// An empty directory gives the bare name, and a slash already there is not doubled: "./" and
// "A.GAM" give "./A.GAM", "games" gives "games/A.GAM".
std::string Join(const std::string& directory, const std::string& name) {
  return directory.empty() || directory.back() == '/' ? directory + name : directory + "/" + name;
}

struct ErrorName {
  int code;
  const char* text;
};
constexpr std::array<ErrorName, 14> kErrorNames{{
    {kErrorOverflow, "a number is too large"},
    {kErrorOutOfMemory, "the file is too large"},
    {kErrorSubscriptOutOfRange, "a count is out of range"},
    {kErrorTypeMismatch, "a number line holds no number"},
    {kErrorBadFileName, "the file is not open"},
    {kErrorFileNotFound, "file not found"},
    {kErrorDiskFull, "the disk is full"},
    {kErrorInputPastEnd, "the file ends early"},
    {kErrorMalformedFileName, "bad file name"},
    {kErrorTooManyFiles, "too many files"},
    {kErrorDeviceUnavailable, "the device is unavailable"},
    {kErrorDiskMedia, "an input/output error"},
    {kErrorNoAccess, "access denied"},
    {kErrorPathNotFound, "path not found"},
}};

}  // namespace

std::string ArgumentPath(Dos& dos, const std::string& argument) {
  // The exact spelling is tried first, so of two files that differ only in letter case the one
  // typed is taken.
  if (dos.fileSystem().exists(argument)) return argument;
  const std::string found = dos.resolve(HeldName(argument));
  // When nothing is found the word comes back as typed, so a message shows the user's spelling and
  // a new output file gets it.
  return dos.fileSystem().exists(found) ? found : argument;
}

std::string SettingsPath(Dos& dos, const std::string& path) { return dos.resolve(path); }

std::vector<std::string> NamesIn(Dos& dos, const std::string& directory) {
  std::vector<std::string> names;
  for (const DirEntry& entry : dos.fileSystem().list(directory))
    names.push_back(HeldName(entry.name));
  return names;
}

std::vector<std::string> GameFilesOf(Dos& dos, const std::string& directory) {
  struct Found {
    std::string folded, name, path;
  };
  std::vector<Found> found;
  for (const DirEntry& entry : dos.fileSystem().list(directory)) {
    const std::string name = HeldName(entry.name);
    // The empty test has to stand before front(), which needs at least one character.
    if (entry.directory || name.empty() || name.front() == '.') continue;
    if (!MatchesPattern("*.GAM", name)) continue;
    found.push_back({lowerCase(name), name, Join(directory, entry.name)});
  }
  // Sorted by index: the entries are three texts each, not to be moved about.
  std::vector<size_t> order(found.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const Found &x = found[a], &y = found[b];
    // Names that differ only in case fold alike, and their bytes then decide ("B.GAM" before
    // "b.GAM"), so the result does not hang on the order of the listing.
    return x.folded != y.folded ? x.folded < y.folded : x.name < y.name;
  });
  std::vector<std::string> paths;
  paths.reserve(order.size());
  // Each index stands in order exactly once, so no path is moved from twice.
  for (size_t i : order) paths.push_back(std::move(found[i].path));
  return paths;
}

std::string ErrorText(int code) {
  for (const ErrorName& e : kErrorNames)
    if (e.code == code) return std::string(e.text);
  // A code outside the table still gives a sentence that can follow a file name.
  return "the file cannot be read or written";
}

}  // namespace mdx
