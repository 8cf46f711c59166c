#pragma once
// The seam between the emulated DOS services and the real file system, so that tests and
// fuzzers can run on an in-memory file system and inject failures. Paths here are the
// system's own (UTF-8, '/' separators, exact case); the case-blind lookup, 8.3 patterns
// and code-page conversion live in Dos above this.
//
// Every failure throws PcError with the code of the error table.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mdx {

struct DirEntry {
  std::string name;  // exact spelling, UTF-8
  bool directory = false;
  bool readOnly = false;  // not writable by the user
};

// A file written piece by piece that replaces its target only when committed, by the
// rules of FileSystem::replaceFile. Dropped without a commit (or after a failed write), it
// leaves the old file as it was.
class PendingFile {
 public:
  virtual ~PendingFile() = default;
  virtual void write(std::string_view data) = 0;
  virtual void commit() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Entries of a directory ("." and ".." left out).
  virtual std::vector<DirEntry> list(const std::string& dir) = 0;
  // The same for long listings, without what costs a look at each entry: readOnly is
  // not filled in, and entries that are neither ordinary files nor directories (a FIFO, a
  // device, a dangling link) are left out. This default is list.
  virtual std::vector<DirEntry> listNames(const std::string& dir) { return list(dir); }
  virtual bool exists(const std::string& path) = 0;
  virtual bool isDirectory(const std::string& path) = 0;
  // The whole of an ordinary file; a directory or anything else (a FIFO, a device) is
  // refused with 75 without waiting on it.
  virtual std::string readFile(const std::string& path) = 0;
  // Replaces or creates the file as a whole: written to a hidden temporary file in the
  // same directory and renamed over the target when complete; the old file's mode is kept,
  // a read-only target is refused (75), and a failure never loses the old file.
  virtual void replaceFile(const std::string& path, const std::string& data) = 0;
  // replaceFile for output too large to hold: the same checks, the data given in pieces.
  // A target that is no ordinary file (a device such as /dev/null, a FIFO) is written to
  // as it is. This default holds the pieces and replaces the file at the commit.
  virtual std::unique_ptr<PendingFile> startReplace(const std::string& path);
  // Creates the file complete with data unless a file of exactly that name exists; false
  // (and nothing touched) when one does. This default tests, then replaces.
  virtual bool createFile(const std::string& path, const std::string& data);
  // Appends to the file, creating it when missing.
  virtual void appendFile(const std::string& path, const std::string& data) = 0;
  virtual void removeFile(const std::string& path) = 0;
  // The working directory, absolute, without a trailing '/'.
  virtual std::string workingDirectory() = 0;
};

std::unique_ptr<FileSystem> MakeRealFileSystem();

// A file system held in memory, rooted at "/work". Tests set failures on it.
class MemoryFileSystem : public FileSystem {
 public:
  MemoryFileSystem();
  std::vector<DirEntry> list(const std::string& dir) override;
  bool exists(const std::string& path) override;
  bool isDirectory(const std::string& path) override;
  std::string readFile(const std::string& path) override;
  void replaceFile(const std::string& path, const std::string& data) override;
  void appendFile(const std::string& path, const std::string& data) override;
  void removeFile(const std::string& path) override;
  std::string workingDirectory() override { return "/work"; }

  void addDirectory(const std::string& path);
  void setReadOnly(const std::string& path, bool readOnly);
  // Every write after this fails with the given code (61 a full disk); 0 clears it.
  void failWrites(int code) { writeFailure_ = code; }

 private:
  struct Node;
  // The node at the first count components, or null; the checked directory a new entry
  // goes into.
  std::shared_ptr<Node> findNode(const std::vector<std::string>& parts, size_t count) const;
  std::shared_ptr<Node> parentDir(const std::vector<std::string>& parts) const;
  std::string& writableFile(const std::string& path);
  std::shared_ptr<Node> root_;
  int writeFailure_ = 0;
};

}  // namespace mdx
