// The file system of the machine the program runs on, through POSIX calls so that every
// failure keeps its errno for the error table.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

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

bool isDir(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The error for a failed call on path: a missing file whose directory is missing too is a
// bad path (76), not a missing file (53).
[[noreturn]] void raiseFor(const std::string& path, int err) {
  if (err == ENOENT && !isDir(parentOf(path))) RaiseError(76);
  RaiseError(ErrorCodeFromErrno(err));
}

// Not writable by the user; a file without any write permission counts as read-only even
// for a user (root) whom the system would let write it.
bool readOnly(const std::string& path, const struct stat& st) {
  return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

void writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw errno;
    }
    done += static_cast<size_t>(n);
  }
}

// A hidden temporary file in dir under an unpredictable name, created exclusively (never
// through a link); its name is left in temp.
int openTemporary(const std::string& dir, const std::string& base, std::string& temp) {
  std::string pattern = (dir == "/" ? "" : dir) + "/." + base + ".XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) RaiseError(ErrorCodeFromErrno(errno));
  temp = pattern;
  return fd;
}

// The mode a new file gets under the umask (read once: nothing here changes it).
mode_t newFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

// A symbolic link is replaced at its target; the link stays.
std::string linkTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string target = real;
  std::free(real);
  return target;
}

// The output of startReplace: written through a buffer into the temporary file, renamed
// over the target at the commit. Without a temporary file (temp empty) the target itself
// is written: a device or a FIFO, which is never replaced.
class StreamedReplacement : public PendingFile {
 public:
  StreamedReplacement(std::string path, std::string temp, int fd, mode_t mode)
      : path_(std::move(path)), temp_(std::move(temp)), fd_(fd), mode_(mode) {}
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
    int err = ::fsync(fd_) != 0 ? errno : 0;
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
    try {
      writeAll(fd_, buffer_);
    } catch (int err) {
      RaiseError(ErrorCodeFromErrno(err));
    }
    buffer_.clear();
  }
  std::string path_, temp_;
  int fd_;
  mode_t mode_;
  std::string buffer_;
  bool committed_ = false;
};

class RealFileSystem : public FileSystem {
 public:
  std::vector<DirEntry> list(const std::string& dir) override {
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) raiseFor(dir, errno);
    std::vector<DirEntry> entries;
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      const std::string full = (dir == "/" ? "" : dir) + "/" + name;
      struct stat st {};
      if (::stat(full.c_str(), &st) != 0) continue;  // a dangling link or a vanished entry
      entries.push_back({name, S_ISDIR(st.st_mode), readOnly(full, st)});
    }
    ::closedir(d);
    return entries;
  }

  bool exists(const std::string& path) override {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
  }

  bool isDirectory(const std::string& path) override { return isDir(path); }

  std::string readFile(const std::string& path) override {
    // Opened without waiting (a FIFO would wait for a writer), then looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) raiseFor(path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      RaiseError(75);
    }
    // The size is known: one read takes the whole file, and a read that stops short of
    // asking for more ends it (a file that grows meanwhile is read on to its new end).
    std::string data;
    size_t wanted = static_cast<size_t>(st.st_size) + 1;
    for (;;) {
      const size_t done = data.size();
      data.resize(done + wanted);
      const ssize_t n = ::read(fd, data.data() + done, wanted);
      if (n < 0) {
        if (errno == EINTR) {
          data.resize(done);
          continue;
        }
        const int err = errno;
        ::close(fd);
        RaiseError(ErrorCodeFromErrno(err));
      }
      data.resize(done + static_cast<size_t>(n));
      if (n == 0 || static_cast<size_t>(n) < wanted) break;
      wanted = 65536;
    }
    ::close(fd);
    return data;
  }

  std::vector<DirEntry> listNames(const std::string& dir) override {
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) raiseFor(dir, errno);
    std::vector<DirEntry> entries;
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      bool directory = e->d_type == DT_DIR;
      if (e->d_type != DT_REG && e->d_type != DT_DIR) {
        // A link, or a file system that does not say: the entry itself is looked at.
        struct stat st {};
        const std::string full = (dir == "/" ? "" : dir) + "/" + name;
        if (::stat(full.c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) continue;
        directory = S_ISDIR(st.st_mode);
      }
      entries.push_back({name, directory, false});
    }
    ::closedir(d);
    return entries;
  }

  void replaceFile(const std::string& path, const std::string& data) override {
    const std::string dir = parentOf(path);
    if (!isDir(dir)) RaiseError(76);
    mode_t mode = 0666;
    struct stat st {};
    const bool existed = ::stat(path.c_str(), &st) == 0;
    if (existed) {
      if (S_ISDIR(st.st_mode) || readOnly(path, st)) RaiseError(75);
      mode = st.st_mode & 07777;
    }
    const std::string temp = (dir == "/" ? "" : dir) + "/." + baseOf(path) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) RaiseError(ErrorCodeFromErrno(errno));
    int err = 0;
    try {
      writeAll(fd, data);
      if (::fsync(fd) != 0) err = errno;
    } catch (int e) {
      err = e;
    }
    // A new file gets the usual mode under the umask; an old one keeps its own.
    if (err == 0 && !existed) {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode &= ~mask;
    }
    if (err == 0 && ::fchmod(fd, mode) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
      ::unlink(temp.c_str());
      RaiseError(ErrorCodeFromErrno(err));
    }
  }

  std::unique_ptr<PendingFile> startReplace(const std::string& asked) override {
    const std::string path = linkTarget(asked);
    const std::string dir = parentOf(path);
    if (!isDir(dir)) RaiseError(76);
    mode_t mode = newFileMode();
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode) || readOnly(path, st)) RaiseError(75);
      if (!S_ISREG(st.st_mode)) {
        // /dev/null, a terminal, a FIFO: written to, never replaced by a file.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) raiseFor(path, errno);
        return std::make_unique<StreamedReplacement>(path, "", fd, 0);
      }
      mode = st.st_mode & 07777;
    }
    std::string temp;
    const int fd = openTemporary(dir, baseOf(path), temp);
    return std::make_unique<StreamedReplacement>(path, temp, fd, mode);
  }

  bool createFile(const std::string& path, const std::string& data) override {
    const std::string dir = parentOf(path);
    if (!isDir(dir)) RaiseError(76);
    // The complete file is linked under its name, which fails when the name exists: no
    // other writer's file is ever replaced, and no half-written file ever shows. There is
    // no old file to lose, so the data is not forced to the disk one file at a time (which
    // would make an import of thousands of games wait on the disk for each).
    std::string temp;
    const int fd = openTemporary(dir, baseOf(path), temp);
    int err = 0;
    try {
      writeAll(fd, data);
    } catch (int e) {
      err = e;
    }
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

  void appendFile(const std::string& path, const std::string& data) override {
    if (isDir(path)) RaiseError(75);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) raiseFor(path, errno);
    int err = 0;
    try {
      writeAll(fd, data);
    } catch (int e) {
      err = e;
    }
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) RaiseError(ErrorCodeFromErrno(err));
  }

  void removeFile(const std::string& path) override {
    if (isDir(path)) RaiseError(75);
    if (::unlink(path.c_str()) != 0) raiseFor(path, errno);
  }

  std::string workingDirectory() override {
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr) RaiseError(ErrorCodeFromErrno(errno));
    std::string dir = buffer;
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
  }

 private:
  // For file systems without hard links: an exclusive create written in place. Returns
  // the errno of the failure (EEXIST when the name exists), 0 on success.
  static int createDirectly(const std::string& path, const std::string& data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return errno;
    int err = 0;
    try {
      writeAll(fd, data);
    } catch (int e) {
      err = e;
    }
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) ::unlink(path.c_str());
    return err;
  }
};

}  // namespace

std::unique_ptr<FileSystem> MakeRealFileSystem() { return std::make_unique<RealFileSystem>(); }

}  // namespace mdx
