#pragma once
// The game directory's positions index, kept for the whole run so the editor's tree (F3)
// reads every game only the first time: later looks check the files' stamps and read
// again only the games added or changed, and File > Save hands over the file it wrote.

#include <memory>
#include <string>
#include <vector>

#include "editor/position_tree.h"
#include "game/session.h"
#include "positions/position_cache.h"
#include "positions/position_index.h"
#include "ui/pc/file_system.h"

namespace mdx {

class DirectoryTree : public CollectionTree {
 public:
  DirectoryTree(FileSystem& fs, const Settings& settings) : fs_(fs), settings_(settings) {}

  // The tree over the game files of settings.gameDirectory (a new index when it changed);
  // the cache beside the games is written again when the index changed. A directory that
  // cannot be listed gives no moves.
  std::vector<TreeMove> movesFrom(const Position& position,
                                  const PositionIndex::Progress& progress) override;
  // A game file written, renamed or removed at path: taken in (or dropped) at once when
  // the index is of its directory.
  void changed(const std::string& path);

 private:
  FileSystem& fs_;
  const Settings& settings_;
  std::string directory_;  // the directory the index is of, as the file system names it
  std::unique_ptr<FileCacheStore> cache_;
  std::unique_ptr<PositionIndex> index_;
};

}  // namespace mdx
