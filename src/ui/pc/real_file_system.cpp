// The file system of the machine the program runs on, through POSIX calls so that every
// failure keeps its errno for the error table.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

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
    if (isDir(path)) RaiseError(75);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) raiseFor(path, errno);
    std::string data;
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        RaiseError(ErrorCodeFromErrno(err));
      }
      if (n == 0) break;
      data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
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

  long long fileSize(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) raiseFor(path, errno);
    return static_cast<long long>(st.st_size);
  }

  void truncateFile(const std::string& path, long long size) override {
    if (::truncate(path.c_str(), static_cast<off_t>(size)) != 0) raiseFor(path, errno);
  }

  std::string workingDirectory() override {
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr) RaiseError(ErrorCodeFromErrno(errno));
    std::string dir = buffer;
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
  }
};

}  // namespace

std::unique_ptr<FileSystem> MakeRealFileSystem() { return std::make_unique<RealFileSystem>(); }

}  // namespace mdx
