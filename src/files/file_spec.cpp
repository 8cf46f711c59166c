/*
 * Splits typed paths into the parts of a FileSpec, overwriting only what was given, and widens
 * short names into search patterns.
 */
#include "files/file_spec.h"

#include "ui/pc/cp437.h"

namespace mdx {

void SPLITSPEC(std::string_view typed, FileSpec& file) {
  const size_t slash = typed.find_last_of("/\\");
  if (slash != std::string_view::npos) {
    file.directory = std::string(typed.substr(0, slash + 1));
    for (char& c : file.directory) {
      if (c == '\\') c = '/';
    }
    // The directory goes first so that its dots are not taken for an extension: "SUB.DIR\A" gives
    // "SUB.DIR/" and "A", with the old extension kept.
    typed.remove_prefix(slash + 1);
  }
  const size_t dot = typed.rfind('.');
  file.name = std::string(typed.substr(0, dot));
  if (dot != std::string_view::npos) file.extension = std::string(typed.substr(dot + 1));
}

std::string NamePattern(std::string_view name) {
  std::string pattern(name);
  // "?" padding would reach only names of up to 8 characters; "*" reaches longer ones.
  if (ShownName(pattern).size() < 8 && (pattern.empty() || pattern.back() != '*')) pattern += '*';
  return pattern;
}

}  // namespace mdx
