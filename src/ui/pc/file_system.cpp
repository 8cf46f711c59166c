/*
 * Builds pending replacement and create-if-absent from just exists and replaceFile, so a file
 * system that implements those gets both without more code.
 */
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

class HeldReplacement : public PendingFile {
 public:
  HeldReplacement(FileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {}
  void write(std::string_view data) override { data_.append(data); }
  void commit() override { fs_.replaceFile(path_, data_); }

 private:
  // Held by reference: the file system must outlive the pending file, which uses it at commit.
  FileSystem& fs_;
  std::string path_;
  std::string data_;
};

}  // namespace

std::unique_ptr<PendingFile> FileSystem::startReplace(const std::string& path) {
  return std::make_unique<HeldReplacement>(*this, path);
}

bool FileSystem::createFile(const std::string& path, const std::string& data) {
  if (exists(path)) return false;
  replaceFile(path, data);
  return true;
}

}  // namespace mdx
