#include "ui/pc/dos.h"

#include <algorithm>

#include "base/text.h"
#include "ui/pc/cp437.h"
#include "ui/pc/error.h"

namespace mdx {

namespace {

// A typed '\' is a separator. Escapes hold no ASCII byte, so every '\' is one.
std::string slashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// Equal but for the letter case of ASCII letters.
bool sameFolded(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return upperChar(x) == upperChar(y);
         });
}

// The directory a relative path starts from, as the system takes it.
std::string orHere(const std::string& dir) { return dir.empty() ? "." : dir; }

// Splits a name at its last dot into base and extension ("GAME.GAM" -> "GAME", "GAM").
std::pair<std::string_view, std::string_view> splitName(std::string_view name) {
  const size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return {name, ""};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

// One part of an 8.3 name against one part of a pattern: "?" takes one character, or
// none once the name's part has ended; "*" takes the rest of the part. A character is an
// escape of a held name or a single byte.
bool matchPart(std::string_view pattern, std::string_view part) {
  size_t n = 0;
  for (size_t p = 0; p < pattern.size();) {
    if (pattern[p] == '*') return true;
    if (pattern[p] == '?') {
      if (n < part.size()) n += HeldCharLength(part, n);
      ++p;
      continue;
    }
    const size_t length = HeldCharLength(pattern, p);
    if (pattern.substr(p, length) != part.substr(n, length)) return false;
    p += length;
    n += length;
  }
  return n == part.size();
}

bool matchFolded(std::string_view pattern, std::string_view name) {
  if (pattern == "*") return true;
  const auto [pBase, pExt] = splitName(pattern);
  const auto [nBase, nExt] = splitName(name);
  return matchPart(pBase, nBase) && matchPart(pExt, nExt);
}

}  // namespace

bool MatchesPattern(const std::string& pattern, const std::string& name) {
  return matchFolded(lowerCase(pattern), lowerCase(name));
}

// Each component is tried as written first, then in capitals (the first of all its case
// variants in byte order, so the same as a listing would choose), and only then found in
// one listing of its directory.
std::string Dos::resolve(const std::string& path) {
  const std::string p = SystemName(slashes(path));
  const bool absolute = !p.empty() && p.front() == '/';
  std::string resolved = absolute ? "/" : "";
  size_t start = absolute ? 1 : 0;
  while (start < p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string::npos) end = p.size();
    const std::string part = p.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    resolved = join(resolved, spelling(orHere(resolved), part));
  }
  return orHere(resolved);
}

std::string Dos::spelling(const std::string& dir, const std::string& part) {
  if (part == ".." || fs_.exists(join(dir, part))) return part;
  const std::string capitals = upperCase(part);
  if (capitals != part && fs_.exists(join(dir, capitals))) return capitals;
  if (!fs_.isDirectory(dir)) return part;
  // The same name in another letter case; the first in byte order when there are several.
  const std::vector<DirEntry> entries = fs_.list(dir);
  const std::string* best = nullptr;
  for (const DirEntry& e : entries) {
    if (sameFolded(e.name, part) && (best == nullptr || e.name < *best)) best = &e.name;
  }
  return best != nullptr ? *best : part;
}

std::vector<FoundFile> Dos::find(const std::string& pattern, int attributeMask) {
  const std::string p = slashes(pattern);
  const size_t slash = p.find_last_of('/');
  const std::string dirPart = slash == std::string::npos ? "" : p.substr(0, slash + 1);
  const std::string namePattern = lowerCase(slash == std::string::npos ? p : p.substr(slash + 1));
  if (namePattern.empty()) return {};
  const std::string dir = resolve(dirPart);
  if (!fs_.isDirectory(dir)) return {};
  // Each name is folded once, for the match and as its sort key.
  struct Keyed {
    std::string folded;
    FoundFile file;
  };
  std::vector<Keyed> found;
  for (const DirEntry& e : fs_.list(dir)) {
    std::string name = HeldName(e.name);
    int attributes = e.directory ? kAttrDirectory : kAttrArchive;
    if (!name.empty() && name.front() == '.') attributes |= kAttrHidden;
    if ((attributes & kAttrDirectory) && !(attributeMask & kAttrDirectory)) continue;
    if ((attributes & kAttrHidden) && !(attributeMask & kAttrHidden)) continue;
    std::string folded = lowerCase(name);
    if (matchFolded(namePattern, folded))
      found.push_back({std::move(folded), {std::move(name), attributes, join(dir, e.name)}});
  }
  // Sorted as pointers: a swap moves no strings.
  std::vector<Keyed*> order;
  order.reserve(found.size());
  for (Keyed& k : found) order.push_back(&k);
  std::sort(order.begin(), order.end(), [](const Keyed* a, const Keyed* b) {
    const int c = a->folded.compare(b->folded);
    return c != 0 ? c < 0 : a->file.name < b->file.name;
  });
  std::vector<FoundFile> files;
  files.reserve(order.size());
  for (Keyed* k : order) files.push_back(std::move(k->file));
  return files;
}

std::optional<FoundFile> Dos::findFirst(const std::string& pattern, int attributeMask) {
  search_ = find(pattern, attributeMask);
  searchPos_ = 0;
  return findNext();
}

std::optional<FoundFile> Dos::findNext() {
  if (searchPos_ >= search_.size()) return std::nullopt;
  FoundFile found = search_[searchPos_++];
  if (!(found.attributes & kAttrDirectory) && fs_.isReadOnly(found.systemPath))
    found.attributes |= kAttrReadOnly;
  return found;
}

bool Dos::fileExists(const std::string& path) {
  if (path.empty()) return false;
  const std::string resolved = resolve(path);
  return fs_.exists(resolved) && !fs_.isDirectory(resolved);
}

std::optional<FoundFile> Dos::exactEntry(const std::string& path) {
  const std::string p = slashes(path);
  const size_t slash = p.find_last_of('/');
  const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
  if (name.empty()) return std::nullopt;
  const std::string dir = resolve(slash == std::string::npos ? "" : p.substr(0, slash + 1));
  FoundFile entry{name, kAttrArchive, join(dir, SystemName(name))};
  if (!fs_.exists(entry.systemPath)) return std::nullopt;
  if (fs_.isDirectory(entry.systemPath)) {
    entry.attributes = kAttrDirectory;
  } else if (fs_.isReadOnly(entry.systemPath)) {
    entry.attributes |= kAttrReadOnly;
  }
  if (name.front() == '.') entry.attributes |= kAttrHidden;
  return entry;
}

std::optional<std::string> Dos::linkText(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::optional<std::string> text = fs_.linkText(resolve(path));
  if (text) *text = HeldName(*text);
  return text;
}

void Dos::removeEntry(const FoundFile& entry) { fs_.removeFile(entry.systemPath); }

void Dos::deleteFile(const std::string& path) {
  const std::string resolved = resolve(path);
  if (!fs_.exists(resolved)) RaiseError(kErrorFileNotFound);
  fs_.removeFile(resolved);
}

}  // namespace mdx
