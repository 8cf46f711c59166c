#include "files/file_spec.h"

namespace mdx {

void SPLITSPEC(std::string_view spec, FileSpec& file) {
  const size_t slash = spec.find_last_of("/\\");
  if (slash != std::string_view::npos) {
    file.directory = std::string(spec.substr(0, slash + 1));
    for (char& c : file.directory) {
      if (c == '\\') c = '/';
    }
    spec.remove_prefix(slash + 1);
  }
  const size_t dot = spec.find('.');
  file.name = std::string(spec.substr(0, dot));
  if (dot != std::string_view::npos) file.extension = std::string(spec.substr(dot + 1));
}

std::string NamePattern(std::string_view name) {
  std::string pattern(name);
  if (pattern.size() < 8) pattern.resize(8, '?');
  return pattern;
}

}  // namespace mdx
