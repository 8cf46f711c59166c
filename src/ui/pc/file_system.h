#pragma once
// The seam between the emulated DOS services and the real file system, so that tests and
// fuzzers can run on an in-memory file system and inject failures. Paths here are the
// system's own (UTF-8, '/' separators, exact case); the case-blind lookup, 8.3 patterns
// and code-page conversion live in Dos above this.
//
// Only directories and regular files are seen: lists leave other entries out, a lookup
// does not find them, and reading or replacing one is refused (75) without ever waiting
// on it (a FIFO, a device). Every failure throws PcError with the code of the error table.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mdx {

struct DirEntry {
  std::string name;        // exact spelling, UTF-8
  bool directory = false;  // otherwise a regular file
};

// Larger than any game, settings file or document the program reads: a longer file is
// refused (kErrorOutOfMemory, it would not fit in the program's memory) and never read whole.
inline constexpr size_t kMaxFileSize = size_t{8} << 20;

// A file written piece by piece that replaces its target only when committed, by the
// rules of FileSystem::replaceFile. Dropped without a commit (or after a failed write), it
// leaves the old file as it was.
class PendingFile {
 public:
  virtual ~PendingFile() = default;
  virtual void write(std::string_view data) = 0;
  virtual void commit() = 0;
};

// What tells one version of a file from another without reading it: derived data kept
// beside a file (a cache) is trusted only while the file's stamp is unchanged. The times
// are in nanoseconds; a file replaced by another (a rename over it) has another identity.
struct FileStamp {
  long long size = 0;
  long long modified = 0;
  long long changed = 0;
  unsigned long long identity = 0;
  bool operator==(const FileStamp&) const = default;
};

// A file read from its start in pieces, for inputs of any size.
class FileReader {
 public:
  virtual ~FileReader() = default;
  // Up to size bytes into buffer; 0 at the end.
  virtual size_t read(char* buffer, size_t size) = 0;
  // Back to the start.
  virtual void rewind() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The directories and regular files of a directory ("." and ".." left out), a link
  // taken as what it points to; a dangling link is left out.
  virtual std::vector<DirEntry> list(const std::string& dir) = 0;
  // A directory or regular file under the name.
  virtual bool exists(const std::string& path) = 0;
  virtual bool isDirectory(const std::string& path) = 0;
  // A regular file under the name that the user may not write (one without any write
  // permission counts even for root), or an entry that is no regular file or directory:
  // what replaceFile refuses with 75.
  virtual bool isReadOnly(const std::string& path) = 0;
  // The whole file; longer than kMaxFileSize is refused.
  virtual std::string readFile(const std::string& path) = 0;
  // readFile for derived data that may pass kMaxFileSize (a cache): refused above limit.
  virtual std::string readLargeFile(const std::string& path, size_t limit) = 0;
  // A regular file opened for reading in pieces, whatever its size (never waiting on
  // anything else under the name, which is refused with 75).
  virtual std::unique_ptr<FileReader> openReader(const std::string& path) = 0;
  // The start of a file, for readers that need only its first lines: its bytes up to and
  // including the n-th line feed, or all of it when it has fewer. As with readFile, only a
  // regular file is read, and a start longer than kMaxFileSize is refused.
  virtual std::string readHead(const std::string& path, int lineFeeds) = 0;
  // Replaces or creates the file as a whole: written to a hidden temporary file created
  // afresh under an unpredictable name in the target's directory and renamed over the
  // target when complete, so two saves at once never share one. The old file's mode is
  // kept and a read-only target is refused (75); a failure never loses the old file and
  // leaves no temporary file. A target that is a symbolic link is replaced at the file it
  // points to, and the link stays, under the rules of writeTarget.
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
  // The file the writes above put under the name: the name, or the end of its chain of
  // symbolic links. A link is followed only when it belongs to the user running the
  // program (or to root) and leads to a file that exists; otherwise the name is refused
  // (FileError 75 naming it), as every write under it is. This default knows no links.
  virtual std::string writeTarget(const std::string& path) { return path; }
  // What a symbolic link under exactly that name says (its target as written); nothing
  // for any other entry or none.
  virtual std::optional<std::string> linkText(const std::string&) { return std::nullopt; }
  virtual void removeFile(const std::string& path) = 0;
  // Removes the program's own temporary files that a run killed between its write and
  // its rename left in the directory, never one that is still being written (its writer
  // holds a lock on it); failures are ignored. The writes above do this once a run for
  // each directory they write to. This default has none to remove.
  virtual void removeStaleTemporaries(const std::string&) {}
  // The working directory, absolute, without a trailing '/'.
  virtual std::string workingDirectory() = 0;

  // The length of a file in bytes, and cutting it back to an earlier length: what an
  // append that failed half-way added is taken off again, so the old file stays whole.
  virtual long long fileSize(const std::string& path) = 0;
  // The stamp of a regular file (53 when missing, 75 for anything else).
  virtual FileStamp stampOf(const std::string& path) = 0;
  virtual void truncateFile(const std::string& path, long long size) = 0;

  // Bulk writes (an import, a conversion of many games), best through BulkWrites below:
  // from the begin to the end each replace stays atomic but is not forced to the disk a
  // file at a time; the end makes all of it durable at once, with one sync of the file
  // system and of each directory written to (a failure there is raised). Nested bulk
  // writes end with the outermost. A file system in memory has nothing to sync.
  virtual void beginBulkWrites() {}
  virtual void endBulkWrites() {}
};

// The bulk writes of a scope: finish() ends them and reports a failed sync; leaving the
// scope by an exception ends them too, quietly (that failure is already on its way).
class BulkWrites {
 public:
  explicit BulkWrites(FileSystem& fs) : fs_(fs) { fs_.beginBulkWrites(); }
  ~BulkWrites() {
    if (done_) return;
    try {
      fs_.endBulkWrites();
    } catch (...) {
    }
  }
  BulkWrites(const BulkWrites&) = delete;
  BulkWrites& operator=(const BulkWrites&) = delete;
  void finish() {
    if (done_) return;
    done_ = true;
    fs_.endBulkWrites();
  }

 private:
  FileSystem& fs_;
  bool done_ = false;
};

std::unique_ptr<FileSystem> MakeRealFileSystem();

// A file system held in memory, rooted at "/work". Tests set failures on it.
class MemoryFileSystem : public FileSystem {
 public:
  MemoryFileSystem();
  std::vector<DirEntry> list(const std::string& dir) override;
  bool exists(const std::string& path) override;
  bool isDirectory(const std::string& path) override;
  bool isReadOnly(const std::string& path) override;
  std::string readFile(const std::string& path) override;
  std::string readLargeFile(const std::string& path, size_t limit) override;
  std::string readHead(const std::string& path, int lineFeeds) override;
  std::unique_ptr<FileReader> openReader(const std::string& path) override;
  void replaceFile(const std::string& path, const std::string& data) override;
  void appendFile(const std::string& path, const std::string& data) override;
  void removeFile(const std::string& path) override;
  std::string workingDirectory() override { return "/work"; }
  long long fileSize(const std::string& path) override;
  // The size; the identity is the count of writes made when the file was last written, and
  // the times are that count kWriteInterval apart, as if each write came ten seconds later.
  FileStamp stampOf(const std::string& path) override;
  static constexpr long long kWriteInterval = 10'000'000'000LL;
  void truncateFile(const std::string& path, long long size) override;

  void addDirectory(const std::string& path);
  void setReadOnly(const std::string& path, bool readOnly);
  // Every write after this fails with the given code (kErrorDiskFull a full disk); 0 clears it.
  void failWrites(int code) { writeFailure_ = code; }

 private:
  struct Node;
  // The node at the first count components, or null; the checked directory a new entry
  // goes into.
  std::shared_ptr<Node> findNode(const std::vector<std::string>& parts, size_t count) const;
  std::shared_ptr<Node> parentDir(const std::vector<std::string>& parts) const;
  // The bytes of the file under the name: 53 / 76 when missing, 75 for a directory.
  const std::string& fileData(const std::string& path) const;
  std::string& writableFile(const std::string& path);
  std::shared_ptr<Node> root_;
  int writeFailure_ = 0;
  long long writes_ = 0;
};

}  // namespace mdx
