#pragma once
// The DOS file services the program uses: find-first/next with 8.3 wildcards and
// attributes, file exists, current drive and directory, delete. Names are held
// code-page-437 texts (HeldName: the system's own bytes survive, whatever they are);
// paths use '/' (a typed '\' is taken as '/'); every path component is looked up without
// regard to letter case, and names keep the case they were written in. Relative paths
// stay relative: the working directory is "./", never an absolute path built from it.

#include <optional>
#include <string>
#include <vector>

#include "ui/pc/cp437.h"  // held names: a found name is shown through ShownName
#include "ui/pc/file_system.h"

namespace mdx {

// Attribute bits as the old find-first call knew them.
inline constexpr int kAttrReadOnly = 0x01;
inline constexpr int kAttrHidden = 0x02;
inline constexpr int kAttrSystem = 0x04;
inline constexpr int kAttrDirectory = 0x10;
inline constexpr int kAttrArchive = 0x20;

struct FoundFile {
  std::string name;  // held (code page 437), as spelled on disk
  int attributes = 0;
  // The entry as the system names it (its directory resolved): reading it needs no lookup.
  std::string systemPath;
};

class Dos {
 public:
  explicit Dos(FileSystem& fs) : fs_(fs) {}

  // All entries matching a pattern such as "/games/KASP????.GAM" or "x/*.*": the directory
  // part is resolved case-blind, the name part matched as DOS matched 8.3 names ("?" one
  // character or none at the end of a part, "*" the rest of the part). Plain files always
  // match; hidden files and directories only when the attribute mask asks for them.
  // Returned in case-folded alphabetical order. A missing directory gives no match.
  // The read-only bit is left out: it costs a call per file, and a list does not need it.
  std::vector<FoundFile> find(const std::string& pattern, int attributeMask = 0);
  // The same as the old two calls: findFirst starts a search, findNext continues it. Each
  // entry they hand out carries its whole attribute byte, the read-only bit included.
  std::optional<FoundFile> findFirst(const std::string& pattern, int attributeMask = 0);
  std::optional<FoundFile> findNext();

  bool fileExists(const std::string& path);
  void deleteFile(const std::string& path);

  // The entry of exactly the path's last name in its directory (the directory found
  // case-blind, the name neither matched as a pattern nor in another letter case), with its
  // whole attribute byte; nothing when there is none. A link counts as what it points to.
  std::optional<FoundFile> exactEntry(const std::string& path);
  // Where the path (found as resolve finds it) points when it is a symbolic link, as the
  // link says it (held); nothing for any other entry or none.
  std::optional<std::string> linkText(const std::string& path);
  // Removes exactly that entry: a link is removed, never what it points to.
  void removeEntry(const FoundFile& entry);

  // The working directory as the program holds it: "./".
  std::string currentDirectory() const { return "./"; }
  // This system has no drive letters; the old calls that asked for one get "".
  std::string currentDrive() const { return ""; }

  // The system path of an existing file or directory found case-blind, or, for a name that
  // does not exist yet, its directory resolved case-blind and the name as written. A
  // relative path gives a relative one ("." for the working directory itself). '\' counts
  // as '/'. Each directory on the way is listed at most once, and only when neither the
  // name as written nor in capitals is there.
  std::string resolve(const std::string& path);

  FileSystem& fileSystem() { return fs_; }

 private:
  // The spelling of one path component in the directory (a system path).
  std::string spelling(const std::string& dir, const std::string& part);

  FileSystem& fs_;
  std::vector<FoundFile> search_;
  size_t searchPos_ = 0;
};

// True when the 8.3 pattern matches the name, letter case ignored.
bool MatchesPattern(const std::string& pattern, const std::string& name);

}  // namespace mdx
