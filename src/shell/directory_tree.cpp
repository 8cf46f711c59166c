/*
 * Answers the position tree from an index over the game directory that lives as long as the
 * object. movesFrom builds the index on first use or when the directory changes, then refreshes,
 * saves and queries it; changed feeds single files into the same index.
 */
#include "shell/directory_tree.h"

#include "pgn/command_paths.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"

namespace mdx {

std::vector<TreeMove> DirectoryTree::movesFrom(const Position& position,
                                               const PositionIndex::Progress& progress) {
  Dos dos(fs_);
  const std::string directory = SettingsPath(dos, settings_.gameDirectory);
  std::vector<std::string> files;
  try {
    files = GameFilesOf(dos, directory);
  } catch (const PcError&) {
    return {};
  }
  if (index_ == nullptr || directory != directory_) {
    directory_ = directory;
    cache_ = std::make_unique<FileCacheStore>(fs_, directory);
    index_ = std::make_unique<PositionIndex>(fs_, *cache_);
  }
  index_->refresh(files, progress);
  try {
    index_->save();
  } catch (const PcError&) {
    // The cache only saves time: a directory that takes no file still gets its tree.
  }
  return index_->tree(position);
}

void DirectoryTree::changed(const std::string& path) {
  if (index_ == nullptr) return;
  const size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  // A slash is added where missing, so "games" matches the "games/" cut from "games/a.gam".
  const std::string known =
      directory_.empty() || directory_.back() == '/' ? directory_ : directory_ + "/";
  if (directory == known) index_->update(path);
}

}  // namespace mdx
