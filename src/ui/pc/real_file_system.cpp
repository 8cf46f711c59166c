// The file system of the machine the program runs on, through POSIX calls so that every
// failure keeps its errno for the error table.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <utility>

#include "ui/pc/cp437.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

// Links followed to find the file a replace writes, as many as the kernel follows.
constexpr int kMaxLinks = 40;
// Attempts at a fresh temporary name before giving up; each is taken by another file
// only by a very unlikely chance.
constexpr int kTemporaryAttempts = 100;

std::string parentOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string joinPath(const std::string& dir, const std::string& name) {
  return (dir == "/" ? "" : dir) + "/" + name;
}

bool isDir(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The error for a failed call on path: a missing file whose directory is missing too is a
// bad path (76), not a missing file (53).
[[noreturn]] void raiseFor(const std::string& path, int err) {
  if (err == ENOENT && !isDir(parentOf(path))) RaiseError(kErrorPathNotFound);
  RaiseError(ErrorCodeFromErrno(err));
}

// Not writable by the user; a file without any write permission counts as read-only even
// for a user (root) whom the system would let write it.
bool readOnly(const std::string& path, const struct stat& st) {
  return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// Writes everything; the errno of a failure, or 0.
int writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

std::string readLink(const std::string& path) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) raiseFor(path, errno);
    if (static_cast<size_t>(n) < target.size()) {
      target.resize(static_cast<size_t>(n));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// The name a write under path goes to: the path itself, or for a symbolic link the file
// at the end of its chain, a relative link taken from its own directory. A link is followed
// only when it belongs to the user running the program (or to root) and the chain ends at a
// file that exists: a write never creates a file through a dangling link, nor goes where
// another user's link sends it. Either is refused (75) naming the link. Resolved once, so
// the temporary file and the rename agree on the directory.
std::string checkedTarget(const std::string& path) {
  std::string current = path;
  std::string firstTarget;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) {
      if (links > 0 && errno == ENOENT) {
        throw FileError(kErrorNoAccess, HeldName(path),
                        "a link to " + HeldName(firstTarget) + ", which does not exist");
      }
      return current;
    }
    if (!S_ISLNK(st.st_mode)) return current;
    const std::string target = readLink(current);
    if (st.st_uid != ::geteuid() && st.st_uid != 0) {
      throw FileError(kErrorNoAccess, HeldName(path),
                      "a link to " + HeldName(target) + " that belongs to another user");
    }
    if (links == 0) firstTarget = target;
    current =
        !target.empty() && target.front() == '/' ? target : joinPath(parentOf(current), target);
  }
  RaiseError(ErrorCodeFromErrno(ELOOP));
}

// A hidden name no game pattern lists, unpredictable so that nobody can plant a file or a
// link under it beforehand: "." + the target's name + "." + eight random letters + ".tmp".
// The letters come from one call to the kernel's random source: a std::random_device
// made for each name cost more than the rest of writing a small file.
std::string temporaryName(const std::string& dir, const std::string& base) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr unsigned kChoices = sizeof kLetters - 1;  // 62
  std::string name = "." + base.substr(0, 64) + ".";
  // Random bytes from the system, one call for a name (a std::random_device per letter
  // costs most of a bulk import on some machines); bytes past the last whole set of 62
  // are skipped so that every letter is as likely.
  unsigned char bytes[32];
  size_t used = sizeof bytes;
  for (int letters = 0; letters < 8;) {
    if (used == sizeof bytes) {
      if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        std::random_device random;  // the system call is missing or was interrupted
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(random());
      }
      used = 0;
    }
    const unsigned byte = bytes[used++];
    if (byte >= 256 / kChoices * kChoices) continue;
    name += kLetters[byte % kChoices];
    ++letters;
  }
  return joinPath(dir, name + ".tmp");
}

// A temporary file created afresh (never an existing file, never through a link) in dir.
// A new file is created with the usual mode under the umask. Its writer holds a lock on it
// for as long as it is open, which tells a cleaner that it is still being written.
int createTemporary(const std::string& dir, const std::string& base, mode_t mode,
                    std::string& name) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    name = temporaryName(dir, base);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      [[maybe_unused]] const int locked = ::flock(fd, LOCK_EX | LOCK_NB);
      return fd;
    }
    if (errno != EEXIST && errno != EINTR) RaiseError(ErrorCodeFromErrno(errno));
  }
  RaiseError(ErrorCodeFromErrno(EEXIST));
}

// A name temporaryName makes: "." + a name + "." + eight letters or digits + ".tmp".
bool isTemporaryName(std::string_view name) {
  constexpr size_t kRandom = 8;
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() < 2 + 1 + kRandom + kSuffix.size() || name.front() != '.') return false;
  if (name.substr(name.size() - kSuffix.size()) != kSuffix) return false;
  const std::string_view random = name.substr(name.size() - kSuffix.size() - kRandom, kRandom);
  for (char c : random) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return name[name.size() - kSuffix.size() - kRandom - 1] == '.';
}

// A temporary file is left over from a run that was killed between its write and its rename
// when nobody holds its lock any more and it has not changed for a while (the age covers
// the moment between its creation and its lock). On a file system without locks only an
// old one counts.
constexpr time_t kStaleSeconds = 60;
constexpr time_t kStaleWithoutLocksSeconds = 24 * 60 * 60;

// Removes the entry when it is one of the program's own temporary files and stale: the
// user's own regular file, unlocked and unchanged for a while, and still the same file
// when it is removed.
void removeIfStale(int dirFd, const char* name, time_t now) {
  struct stat st {};
  if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return;
  const time_t age = now - st.st_mtime;
  if (age < kStaleSeconds) return;
  const int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  bool stale = false;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    stale = true;
  } else if (errno != EWOULDBLOCK) {
    stale = age >= kStaleWithoutLocksSeconds;  // no locks here: only the age can tell
  }
  struct stat opened {
  }, named{};
  if (stale && ::fstat(fd, &opened) == 0 &&
      ::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && opened.st_dev == named.st_dev &&
      opened.st_ino == named.st_ino) {
    ::unlinkat(dirFd, name, 0);
  }
  ::close(fd);
}

// One read, again when a signal interrupts it; a failure closes the file and is raised.
size_t readOnce(int fd, char* buffer, size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno == EINTR) continue;
    const int err = errno;
    ::close(fd);
    RaiseError(ErrorCodeFromErrno(err));
  }
}

// Opens a regular file without ever waiting on it, and checks after opening that it is
// one (the name may have changed since it was looked at). Anything else is refused (75).
// The non-blocking flag stays: it changes nothing for a regular file, and clearing it
// would cost two calls a file in a search over a directory of games.
// What fstat said of the file goes to *info when asked for.
int openRegular(const std::string& path, int flags, struct stat* info = nullptr) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) raiseFor(path, errno);
  struct stat own {};
  struct stat& st = info != nullptr ? *info : own;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    RaiseError(kErrorNoAccess);
  }
  return fd;
}

// Reads an open regular file in pieces; closes it when done.
class FdReader : public FileReader {
 public:
  explicit FdReader(int fd) : fd_(fd) {}
  ~FdReader() override { ::close(fd_); }
  FdReader(const FdReader&) = delete;
  FdReader& operator=(const FdReader&) = delete;
  size_t read(char* buffer, size_t size) override {
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, size);
      if (n >= 0) return static_cast<size_t>(n);
      if (errno != EINTR) RaiseError(ErrorCodeFromErrno(errno));
    }
  }
  void rewind() override {
    if (::lseek(fd_, 0, SEEK_SET) != 0) RaiseError(ErrorCodeFromErrno(errno));
  }

 private:
  int fd_;
};

// The mode a new file gets under the umask (read once: nothing here changes it).
mode_t newFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

// Gives the new file the old one's owner where the system allows it (root replacing a
// user's file); elsewhere the writer keeps it.
void keepOwner(int fd, const struct stat& old) {
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
    [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
  }
}

// The bulk writes under way: how deep, and the directories written to meanwhile.
struct BulkState {
  int depth = 0;
  std::set<std::string> directories;
  // Whether a file written to the directory now must be forced to the disk itself; if not,
  // the directory is noted for the sync at the end.
  bool syncEach(const std::string& dir) {
    if (depth == 0) return true;
    directories.insert(dir);
    return false;
  }
};

// The output of startReplace: written through a buffer into the temporary file, renamed
// over the target at the commit. Without a temporary file (temp empty) the target itself
// is written: a device or a FIFO, which is never replaced.
class StreamedReplacement : public PendingFile {
 public:
  StreamedReplacement(std::string path, std::string temp, int fd, mode_t mode, BulkState& bulk)
      : path_(std::move(path)), temp_(std::move(temp)), fd_(fd), mode_(mode), bulk_(bulk) {}
  ~StreamedReplacement() override {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
  }
  void write(std::string_view data) override {
    buffer_.append(data);
    if (buffer_.size() >= kFlushSize) flush();
  }
  void commit() override {
    flush();
    if (temp_.empty()) {
      const int err = ::close(fd_) != 0 ? errno : 0;
      fd_ = -1;
      if (err != 0) RaiseError(ErrorCodeFromErrno(err));
      committed_ = true;
      return;
    }
    int err = bulk_.syncEach(parentOf(path_)) && ::fsync(fd_) != 0 ? errno : 0;
    if (err == 0 && ::fchmod(fd_, mode_) != 0) err = errno;
    if (::close(fd_) != 0 && err == 0) err = errno;
    fd_ = -1;
    if (err == 0 && ::rename(temp_.c_str(), path_.c_str()) != 0) err = errno;
    if (err != 0) RaiseError(ErrorCodeFromErrno(err));
    committed_ = true;
  }

 private:
  static constexpr size_t kFlushSize = 1 << 16;
  void flush() {
    if (const int err = writeAll(fd_, buffer_); err != 0) RaiseError(ErrorCodeFromErrno(err));
    buffer_.clear();
  }
  std::string path_, temp_;
  int fd_;
  mode_t mode_;
  BulkState& bulk_;
  std::string buffer_;
  bool committed_ = false;
};

class RealFileSystem : public FileSystem {
 public:
  // The file type comes from the directory entry; only a link (or a file system that does
  // not give the type) costs a stat, to see what is behind it.
  std::vector<DirEntry> list(const std::string& dir) override {
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) raiseFor(dir, errno);
    std::vector<DirEntry> entries;
    for (;;) {
      errno = 0;
      const dirent* e = ::readdir(d);
      if (e == nullptr) break;
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      unsigned char type = e->d_type;
      if (type == DT_LNK || type == DT_UNKNOWN) {
        struct stat st {};
        if (::fstatat(::dirfd(d), e->d_name, &st, 0) != 0) continue;  // dangling or gone
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
      }
      if (type == DT_DIR || type == DT_REG) entries.push_back({name, type == DT_DIR});
    }
    const int err = errno;
    ::closedir(d);
    if (err != 0) RaiseError(ErrorCodeFromErrno(err));
    return entries;
  }

  bool exists(const std::string& path) override {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
  }

  bool isDirectory(const std::string& path) override { return isDir(path); }

  bool isReadOnly(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    return (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) || readOnly(path, st);
  }

  // Open, look at the open file, read, close: the type and the size come from the file
  // opened (the open never waits, and nothing but a regular file is read).
  std::string readFile(const std::string& path) override {
    return readLargeFile(path, kMaxFileSize);
  }

  std::string readLargeFile(const std::string& path, size_t limit) override {
    struct stat st {};
    const int fd = openRegular(path, O_RDONLY, &st);
    if (static_cast<unsigned long long>(st.st_size) > limit) {
      ::close(fd);
      RaiseError(kErrorOutOfMemory);
    }
    // Read straight into the result; one byte more than the size shows the end at once.
    std::string data(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t have = 0;
    for (;;) {
      if (have == data.size()) {
        if (data.size() > limit) {  // grown since it was opened
          ::close(fd);
          RaiseError(kErrorOutOfMemory);
        }
        data.resize(std::min<size_t>(data.size() * 2, limit + 1));
      }
      const size_t n = readOnce(fd, data.data() + have, data.size() - have);
      if (n == 0) break;
      have += n;
      // A short read at the size looked at is the end, without one more call to see it.
      if (have == static_cast<size_t>(st.st_size)) break;
    }
    ::close(fd);
    data.resize(have);
    return data;
  }

  std::unique_ptr<FileReader> openReader(const std::string& path) override {
    return std::make_unique<FdReader>(openRegular(path, O_RDONLY));
  }

  // What head does: open, one read of the first block (more only for long lines), close.
  // The type is checked on the open file, so nothing but a regular file is ever read, and
  // the open never waits (a FIFO put in place since the directory was listed).
  std::string readHead(const std::string& path, int lineFeeds) override {
    const int fd = openRegular(path, O_RDONLY);
    std::string data;
    char buffer[4096];
    int feeds = 0;
    while (feeds < lineFeeds) {
      const size_t n = readOnce(fd, buffer, sizeof buffer);
      if (n == 0) break;
      size_t take = n;
      for (size_t i = 0; i < take; ++i) {
        if (buffer[i] == '\n' && ++feeds == lineFeeds) take = i + 1;
      }
      data.append(buffer, take);
      if (data.size() > kMaxFileSize) {
        ::close(fd);
        RaiseError(kErrorOutOfMemory);
      }
    }
    ::close(fd);
    return data;
  }

  std::string writeTarget(const std::string& path) override { return checkedTarget(path); }

  std::optional<std::string> linkText(const std::string& path) override {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return std::nullopt;
    return readLink(path);
  }

  void removeStaleTemporaries(const std::string& dir) override {
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return;
    const time_t now = std::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
      if (isTemporaryName(e->d_name)) removeIfStale(::dirfd(d), e->d_name, now);
    }
    ::closedir(d);
  }

  void replaceFile(const std::string& path, const std::string& data) override {
    const std::string target = checkedTarget(path);
    const std::string dir = parentOf(target);
    if (!isDir(dir)) RaiseError(kErrorPathNotFound);
    cleanOnce(dir);
    struct stat st {};
    const bool existed = ::stat(target.c_str(), &st) == 0;
    if (!existed && errno != ENOENT) raiseFor(target, errno);
    if (existed && (!S_ISREG(st.st_mode) || readOnly(target, st))) RaiseError(kErrorNoAccess);
    std::string temp;
    const int fd = createTemporary(dir, baseOf(target), existed ? 0600 : 0666, temp);
    int err = 0;
    if (existed) {
      // The old file's owner, then its mode (a change of owner clears the set-id bits).
      keepOwner(fd, st);
      if (::fchmod(fd, st.st_mode & 07777) != 0) err = errno;
    }
    if (err == 0) err = writeAll(fd, data);
    if (err == 0 && bulk_.syncEach(dir) && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    // The rename is the replace: once it is done, nothing else can fail.
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err != 0) {
      ::unlink(temp.c_str());
      RaiseError(ErrorCodeFromErrno(err));
    }
  }

  std::unique_ptr<PendingFile> startReplace(const std::string& asked) override {
    const std::string path = checkedTarget(asked);
    const std::string dir = parentOf(path);
    if (!isDir(dir)) RaiseError(kErrorPathNotFound);
    cleanOnce(dir);
    mode_t mode = newFileMode();
    struct stat st {};
    const bool existed = ::stat(path.c_str(), &st) == 0;
    if (existed) {
      if (S_ISDIR(st.st_mode) || readOnly(path, st)) RaiseError(kErrorNoAccess);
      if (!S_ISREG(st.st_mode)) {
        // /dev/null, a terminal, a FIFO: written to, never replaced by a file.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) raiseFor(path, errno);
        return std::make_unique<StreamedReplacement>(path, "", fd, 0, bulk_);
      }
      mode = st.st_mode & 07777;
    }
    std::string temp;
    const int fd = createTemporary(dir, baseOf(path), 0600, temp);
    if (existed) keepOwner(fd, st);  // the mode follows at the commit
    return std::make_unique<StreamedReplacement>(path, temp, fd, mode, bulk_);
  }

  bool createFile(const std::string& path, const std::string& data) override {
    const std::string dir = parentOf(path);
    if (!isDir(dir)) RaiseError(kErrorPathNotFound);
    cleanOnce(dir);
    // The complete file is linked under its name, which fails when the name exists: no
    // other writer's file is ever replaced, and no half-written file ever shows. There is
    // no old file to lose, so the data is not forced to the disk one file at a time (which
    // would make an import of thousands of games wait on the disk for each); in bulk writes
    // the sync at their end covers it.
    bulk_.syncEach(dir);
    std::string temp;
    const int fd = createTemporary(dir, baseOf(path), 0600, temp);
    int err = writeAll(fd, data);
    if (err == 0 && ::fchmod(fd, newFileMode()) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    bool created = false;
    if (err == 0) {
      if (::link(temp.c_str(), path.c_str()) == 0) {
        created = true;
      } else if (const int linkErr = errno; linkErr != EEXIST) {
        err = linkErr == EPERM || linkErr == EOPNOTSUPP ? createDirectly(path, data) : linkErr;
        created = err == 0;
        if (err == EEXIST) err = 0;
      }
    }
    ::unlink(temp.c_str());
    if (err != 0) RaiseError(ErrorCodeFromErrno(err));
    return created;
  }

  void appendFile(const std::string& asked, const std::string& data) override {
    const std::string path = checkedTarget(asked);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || readOnly(path, st)))
      RaiseError(kErrorNoAccess);
    const int fd = openRegular(path, O_WRONLY | O_CREAT | O_APPEND);
    int err = writeAll(fd, data);
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) RaiseError(ErrorCodeFromErrno(err));
  }

  void removeFile(const std::string& path) override {
    if (isDir(path)) RaiseError(kErrorNoAccess);
    if (::unlink(path.c_str()) != 0) raiseFor(path, errno);
  }

  long long fileSize(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) raiseFor(path, errno);
    return static_cast<long long>(st.st_size);
  }

  FileStamp stampOf(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) raiseFor(path, errno);
    if (!S_ISREG(st.st_mode)) RaiseError(kErrorNoAccess);
    const auto nanoseconds = [](const timespec& t) {
      return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
    };
    return {static_cast<long long>(st.st_size), nanoseconds(st.st_mtim), nanoseconds(st.st_ctim),
            static_cast<unsigned long long>(st.st_ino) ^
                (static_cast<unsigned long long>(st.st_dev) << 40)};
  }

  void truncateFile(const std::string& path, long long size) override {
    if (::truncate(path.c_str(), static_cast<off_t>(size)) != 0) raiseFor(path, errno);
  }

  void beginBulkWrites() override { ++bulk_.depth; }

  // One sync of each file system written to (all its files' data and names), and of each
  // directory written to, so that the new names are on the disk too.
  void endBulkWrites() override {
    if (bulk_.depth == 0 || --bulk_.depth > 0) return;
    const std::set<std::string> directories = std::exchange(bulk_.directories, {});
    std::set<dev_t> synced;
    int err = 0;
    for (const std::string& dir : directories) {
      const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd < 0) {
        if (err == 0) err = errno;
        continue;
      }
      struct stat st {};
      if (::fstat(fd, &st) == 0 && synced.insert(st.st_dev).second && ::syncfs(fd) != 0 && err == 0)
        err = errno;
      if (::fsync(fd) != 0 && err == 0 && errno != EINVAL) err = errno;
      ::close(fd);
    }
    if (err != 0) RaiseError(ErrorCodeFromErrno(err));
  }

  std::string workingDirectory() override {
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr) RaiseError(ErrorCodeFromErrno(errno));
    std::string dir = buffer;
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
  }

 private:
  // The first write into a directory in a run first removes what killed runs left there.
  void cleanOnce(const std::string& dir) {
    if (cleaned_.insert(dir).second) removeStaleTemporaries(dir);
  }

  std::set<std::string> cleaned_;  // the directories cleaned in this run
  BulkState bulk_;

  // For file systems without hard links: an exclusive create written in place. Returns
  // the errno of the failure (EEXIST when the name exists), 0 on success.
  static int createDirectly(const std::string& path, const std::string& data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return errno;
    int err = writeAll(fd, data);
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) ::unlink(path.c_str());
    return err;
  }
};

}  // namespace

std::unique_ptr<FileSystem> MakeRealFileSystem() { return std::make_unique<RealFileSystem>(); }

}  // namespace mdx
