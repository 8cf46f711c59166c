#pragma once
// The seam between the emulated DOS services and the real file system, so that tests and
// fuzzers can run on an in-memory file system and inject failures. Paths here are the
// system's own (UTF-8, '/' separators, exact case); the case-blind lookup, 8.3 patterns
// and code-page conversion live in Dos above this.
//
// Every failure throws PcError with the code of the error table.

#include <memory>
#include <string>
#include <vector>

namespace mdx {

struct DirEntry {
  std::string name;  // exact spelling, UTF-8
  bool directory = false;
  bool readOnly = false;  // not writable by the user
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Entries of a directory ("." and ".." left out).
  virtual std::vector<DirEntry> list(const std::string& dir) = 0;
  virtual bool exists(const std::string& path) = 0;
  virtual bool isDirectory(const std::string& path) = 0;
  virtual std::string readFile(const std::string& path) = 0;
  // Replaces or creates the file as a whole: written to a hidden temporary file in the
  // same directory and renamed over the target when complete; the old file's mode is kept,
  // a read-only target is refused (75), and a failure never loses the old file.
  virtual void replaceFile(const std::string& path, const std::string& data) = 0;
  // Appends to the file, creating it when missing.
  virtual void appendFile(const std::string& path, const std::string& data) = 0;
  virtual void removeFile(const std::string& path) = 0;
  // The working directory, absolute, without a trailing '/'.
  virtual std::string workingDirectory() = 0;

  // The length of a file in bytes, and cutting it back to an earlier length: what an
  // append that failed half-way added is taken off again, so the old file stays whole.
  virtual long long fileSize(const std::string& path) = 0;
  virtual void truncateFile(const std::string& path, long long size) = 0;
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
  long long fileSize(const std::string& path) override;
  void truncateFile(const std::string& path, long long size) override;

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
