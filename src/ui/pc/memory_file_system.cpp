// A file system held in memory for tests and fuzzers, with injectable failures.
#include <algorithm>
#include <map>

#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

// Keeps a tree of directories and files in memory and answers file calls from it. A path is split
// into components, the tree is walked from root_, and the call works on the node it reaches or
// raises an error code. Reads of file bytes go through fileData; replacing and appending go
// through writableFile, which creates a missing file and applies the injected failure. Writes and
// truncations draw on one shared counter, writes_, and the number kept in the node becomes the
// file's stamp.
struct MemoryFileSystem::Node {
  bool directory = false;
  bool readOnly = false;
  std::string data;
  long long version = 0;  // the write count when it was last written
  std::map<std::string, std::shared_ptr<Node>> children;
};

namespace {

// The components of an absolute path, or of a relative one taken from /work.
std::vector<std::string> components(const std::string& path) {
  std::vector<std::string> parts;
  // An empty path counts as relative and so names /work itself. The seeded component can be popped
  // like any other: "a/../b" gives work, b, while "../x" gives just x.
  if (path.empty() || path.front() != '/') parts = {"work"};
  size_t start = 0;
  // The last turn may start at path.size(), where substr is still valid: for "/a/" it starts at 3,
  // yields an empty part and adds nothing.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part == "..") {
      // At the root ".." stays there, so "/../x" gives x.
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  return parts;
}

}  // namespace

MemoryFileSystem::MemoryFileSystem() : root_(std::make_shared<Node>()) {
  root_->directory = true;
  addDirectory("/work");
}

// Walks the first count components and returns null when one is missing or a file stands where a
// directory is needed. Passing parts.size() - 1 finds the parent; a count of 0 gives the root.
// count must not exceed parts.size().
std::shared_ptr<MemoryFileSystem::Node> MemoryFileSystem::findNode(
    const std::vector<std::string>& parts, size_t count) const {
  auto node = root_;
  for (size_t i = 0; i < count; ++i) {
    if (!node->directory) return nullptr;
    auto it = node->children.find(parts[i]);
    if (it == node->children.end()) return nullptr;
    node = it->second;
  }
  return node;
}

std::vector<DirEntry> MemoryFileSystem::list(const std::string& dir) {
  const auto parts = components(dir);
  auto node = findNode(parts, parts.size());
  if (!node) RaiseError(kErrorPathNotFound);
  if (!node->directory) RaiseError(kErrorPathNotFound);
  std::vector<DirEntry> entries;
  // The map is ordered by name, so entries come out sorted whatever order they were created in.
  for (const auto& [name, child] : node->children) entries.push_back({name, child->directory});
  return entries;
}

bool MemoryFileSystem::exists(const std::string& path) {
  const auto parts = components(path);
  return findNode(parts, parts.size()) != nullptr;
}

bool MemoryFileSystem::isDirectory(const std::string& path) {
  const auto parts = components(path);
  auto node = findNode(parts, parts.size());
  return node && node->directory;
}

bool MemoryFileSystem::isReadOnly(const std::string& path) {
  const auto parts = components(path);
  auto node = findNode(parts, parts.size());
  return node && node->readOnly;
}

// The reference points into the node's own string, so it lasts only while the file stays in the
// tree and shows later writes.
const std::string& MemoryFileSystem::fileData(const std::string& path) const {
  const auto parts = components(path);
  auto node = findNode(parts, parts.size());
  if (!node) {
    // Tells a missing name from a missing directory: for "/a/b", kErrorFileNotFound if /a is a
    // directory, kErrorPathNotFound if it is not.
    auto parent = parts.empty() ? nullptr : findNode(parts, parts.size() - 1);
    RaiseError(parent && parent->directory ? kErrorFileNotFound : kErrorPathNotFound);
  }
  if (node->directory) RaiseError(kErrorNoAccess);
  return node->data;
}

namespace {

// Reads a copy of the file's bytes as they were at the open.
class HeldReader : public FileReader {
 public:
  explicit HeldReader(std::string bytes) : bytes_(std::move(bytes)) {}
  size_t read(char* buffer, size_t size) override {
    // pos_ never passes the end, so the subtraction cannot wrap; at the end n is 0, and so is the
    // result.
    const size_t n = std::min(size, bytes_.size() - pos_);
    std::copy_n(bytes_.data() + pos_, n, buffer);
    pos_ += n;
    return n;
  }
  void rewind() override { pos_ = 0; }

 private:
  std::string bytes_;
  size_t pos_ = 0;
};

}  // namespace

std::unique_ptr<FileReader> MemoryFileSystem::openReader(const std::string& path) {
  return std::make_unique<HeldReader>(fileData(path));
}

std::string MemoryFileSystem::readFile(const std::string& path) {
  return readLargeFile(path, kMaxFileSize);
}

std::string MemoryFileSystem::readLargeFile(const std::string& path, size_t limit) {
  const std::string& data = fileData(path);
  // A file of exactly limit bytes is still read.
  if (data.size() > limit) RaiseError(kErrorOutOfMemory);
  return data;
}

FileStamp MemoryFileSystem::stampOf(const std::string& path) {
  const std::string& data = fileData(path);
  const auto parts = components(path);
  // fileData has already raised for a missing path, so this second walk finds the node.
  const long long version = findNode(parts, parts.size())->version;
  // The time is derived from the write count, not a clock, so rewriting a file with the same
  // number of bytes still changes its stamp.
  const long long time = version * kWriteInterval;
  return {static_cast<long long>(data.size()), time, time,
          static_cast<unsigned long long>(version)};
}

std::string MemoryFileSystem::readHead(const std::string& path, int lineFeeds) {
  const std::string& data = fileData(path);
  size_t end = 0;
  // Each turn moves end just past one more line feed: for "a\nb\nc" and 2 it goes 0, 2, 4 and the
  // result is "a\nb\n". With too few line feeds the whole file is taken.
  for (int n = 0; n < lineFeeds && end < data.size(); ++n) {
    const size_t feed = data.find('\n', end);
    end = feed == std::string::npos ? data.size() : feed + 1;
  }
  // The limit applies to the head alone, so the start of a larger file can still be read.
  if (end > kMaxFileSize) RaiseError(kErrorOutOfMemory);
  return data.substr(0, end);
}

std::shared_ptr<MemoryFileSystem::Node> MemoryFileSystem::parentDir(
    const std::vector<std::string>& parts) const {
  // The root has no parent and no name to create or remove, so it is refused here; callers may
  // then use parts.back().
  if (parts.empty()) RaiseError(kErrorMalformedFileName);
  auto parent = findNode(parts, parts.size() - 1);
  if (!parent || !parent->directory) RaiseError(kErrorPathNotFound);
  return parent;
}

// The file a write goes to, created when missing; a directory or read-only file under the
// name is refused (75), and an injected failure fails every write.
std::string& MemoryFileSystem::writableFile(const std::string& path) {
  const auto parts = components(path);
  auto parent = parentDir(parts);
  auto it = parent->children.find(parts.back());
  if (it != parent->children.end() && (it->second->directory || it->second->readOnly))
    RaiseError(kErrorNoAccess);
  // Raised before the entry is created, so a failed write leaves no empty file behind and does not
  // advance writes_.
  if (writeFailure_ != 0) RaiseError(writeFailure_);
  auto& slot = parent->children[parts.back()];
  if (!slot) slot = std::make_shared<Node>();
  slot->version = ++writes_;
  return slot->data;
}

void MemoryFileSystem::replaceFile(const std::string& path, const std::string& data) {
  writableFile(path) = data;
}

void MemoryFileSystem::appendFile(const std::string& path, const std::string& data) {
  writableFile(path) += data;
}

void MemoryFileSystem::removeFile(const std::string& path) {
  const auto parts = components(path);
  auto parent = parentDir(parts);
  auto it = parent->children.find(parts.back());
  if (it == parent->children.end()) RaiseError(kErrorFileNotFound);
  if (it->second->directory) RaiseError(kErrorNoAccess);
  // A HeldReader opened earlier reads on from its own copy.
  parent->children.erase(it);
}

long long MemoryFileSystem::fileSize(const std::string& path) {
  // Measured through readFile, so a file above kMaxFileSize raises kErrorOutOfMemory.
  return static_cast<long long>(readFile(path).size());
}

void MemoryFileSystem::truncateFile(const std::string& path, long long size) {
  const auto parts = components(path);
  auto node = findNode(parts, parts.size());
  if (!node) RaiseError(kErrorFileNotFound);
  if (node->directory) RaiseError(kErrorNoAccess);
  // Only ever shortens: 10 bytes cut to 4 keep the first 4, while a size of 20 or a negative one
  // leaves the data alone. The version advances in either case.
  if (size >= 0 && static_cast<size_t>(size) < node->data.size())
    node->data.resize(static_cast<size_t>(size));
  node->version = ++writes_;
}

void MemoryFileSystem::addDirectory(const std::string& path) {
  auto node = root_;
  // Creates missing parents on the way and accepts directories that exist. A file in the way is
  // refused before anything has been created, since its own parents must already be there.
  for (const std::string& part : components(path)) {
    auto& slot = node->children[part];
    if (!slot) {
      slot = std::make_shared<Node>();
      slot->directory = true;
    }
    if (!slot->directory) RaiseError(kErrorNoAccess);
    node = slot;
  }
}

void MemoryFileSystem::setReadOnly(const std::string& path, bool readOnly) {
  const auto parts = components(path);
  auto node = findNode(parts, parts.size());
  if (!node) RaiseError(kErrorFileNotFound);
  node->readOnly = readOnly;
}

}  // namespace mdx
