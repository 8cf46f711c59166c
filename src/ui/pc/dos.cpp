#include "ui/pc/dos.h"

#include <algorithm>

#include "base/text.h"
#include "ui/pc/cp437.h"
#include "ui/pc/error.h"

namespace mdx {

namespace {

std::string slashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// Splits a name at its last dot into base and extension ("GAME.GAM" -> "GAME", "GAM").
std::pair<std::string, std::string> splitName(const std::string& name) {
  const size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return {name, ""};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

// One part of an 8.3 name against one part of a pattern: "?" takes one character, or
// none once the name's part has ended; "*" takes the rest of the part.
bool matchPart(const std::string& pattern, const std::string& part) {
  size_t n = 0;
  for (char p : pattern) {
    if (p == '*') return true;
    if (p == '?') {
      if (n < part.size()) ++n;
      continue;
    }
    if (n >= part.size() || p != part[n]) return false;
    ++n;
  }
  return n == part.size();
}

bool caseFoldedLess(const FoundFile& a, const FoundFile& b) {
  const std::string la = lowerCase(a.name), lb = lowerCase(b.name);
  return la != lb ? la < lb : a.name < b.name;
}

}  // namespace

bool MatchesPattern(const std::string& pattern, const std::string& name) {
  const std::string p = lowerCase(pattern), n = lowerCase(name);
  if (p == "*") return true;
  const auto [pBase, pExt] = splitName(p);
  const auto [nBase, nExt] = splitName(n);
  return matchPart(pBase, nBase) && matchPart(pExt, nExt);
}

std::string Dos::resolve(const std::string& path) {
  std::string p = slashes(Cp437ToUtf8(path));
  const bool absolute = !p.empty() && p.front() == '/';
  std::string resolved = absolute ? std::string(1, '/') : fs_.workingDirectory();
  size_t start = absolute ? 1 : 0;
  while (start < p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string::npos) end = p.size();
    const std::string part = p.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      resolved = join(resolved, part);
      continue;
    }
    std::string spelled = part;
    if (fs_.isDirectory(resolved) && !fs_.exists(join(resolved, part))) {
      // The same name in another letter case; the first in case-folded order when there
      // are several.
      std::vector<std::string> candidates;
      const std::string folded = lowerCase(part);
      for (const DirEntry& e : fs_.list(resolved))
        if (lowerCase(e.name) == folded) candidates.push_back(e.name);
      if (!candidates.empty()) spelled = *std::min_element(candidates.begin(), candidates.end());
    }
    resolved = join(resolved, spelled);
  }
  return resolved;
}

std::vector<FoundFile> Dos::find(const std::string& pattern, int attributeMask) {
  const std::string p = slashes(pattern);
  const size_t slash = p.find_last_of('/');
  const std::string dirPart = slash == std::string::npos ? "" : p.substr(0, slash + 1);
  const std::string namePattern = slash == std::string::npos ? p : p.substr(slash + 1);
  if (namePattern.empty()) return {};
  const std::string dir = resolve(dirPart.empty() ? "." : dirPart);
  std::vector<FoundFile> found;
  if (!fs_.isDirectory(dir)) return found;
  for (const DirEntry& e : fs_.list(dir)) {
    const std::string name = Utf8ToCp437(e.name);
    int attributes = e.directory ? kAttrDirectory : kAttrArchive;
    if (!name.empty() && name.front() == '.') attributes |= kAttrHidden;
    if ((attributes & kAttrDirectory) && !(attributeMask & kAttrDirectory)) continue;
    if ((attributes & kAttrHidden) && !(attributeMask & kAttrHidden)) continue;
    if (MatchesPattern(namePattern, name)) found.push_back({name, attributes});
  }
  std::sort(found.begin(), found.end(), caseFoldedLess);
  return found;
}

std::optional<FoundFile> Dos::findFirst(const std::string& pattern, int attributeMask) {
  search_ = find(pattern, attributeMask);
  const std::string p = slashes(pattern);
  searchDir_ = p.substr(0, p.find_last_of('/') + 1);  // "" when there is no '/'
  searchPos_ = 0;
  return findNext();
}

std::optional<FoundFile> Dos::findNext() {
  if (searchPos_ >= search_.size()) return std::nullopt;
  FoundFile found = search_[searchPos_++];
  if (!(found.attributes & kAttrDirectory) && fs_.isReadOnly(resolve(searchDir_ + found.name)))
    found.attributes |= kAttrReadOnly;
  return found;
}

bool Dos::fileExists(const std::string& path) {
  if (path.empty()) return false;
  const std::string resolved = resolve(path);
  return fs_.exists(resolved) && !fs_.isDirectory(resolved);
}

void Dos::deleteFile(const std::string& path) {
  const std::string resolved = resolve(path);
  if (!fs_.exists(resolved)) RaiseError(kErrorFileNotFound);
  fs_.removeFile(resolved);
}

std::string Dos::currentDirectory() { return Utf8ToCp437(join(fs_.workingDirectory(), "")); }

}  // namespace mdx
