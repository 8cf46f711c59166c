#pragma once
// The positions index: every position of every game of a game directory, with the move
// played from it, for finding the games that passed through a position and the moves
// played from it (the collection's opening tree). It is kept in a cache beside the games
// (position_cache.h) and brought up to date from each file's stamp: a game added, changed,
// renamed or removed is read again or dropped, and an entry is never trusted once its
// file's name, size, times or identity differ.
//
// Lookups scan the keys of every game in the directory order: their cost is linear in the
// number of positions, with no order to keep up when one game changes.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "positions/indexed_game.h"
#include "positions/position_cache.h"
#include "rules/chess_position.h"

namespace mdx {

class FileSystem;

// A game and ply where a position stands: the position after ply half-moves of game.
struct PositionHit {
  size_t game = 0;  // index into games()
  int ply = 0;
};

// A move played from a position, with the results of the games that played it, for the
// side to move in that position.
struct TreeMove {
  ChessMove move;
  std::string san;
  int games = 0;
  int wins = 0, draws = 0, losses = 0;  // the games with a known result
  // The score in percent of the games with a known result (wins and half the draws); -1
  // when none has one.
  double percent() const;
};

struct RefreshReport {
  size_t games = 0;      // game files now in the index
  size_t read = 0;       // of them, read again (new, changed, or no trusted cache entry)
  size_t removed = 0;    // entries dropped: their files are gone
  bool rebuilt = false;  // the cache was missing, damaged or of another version
};

class PositionIndex {
 public:
  PositionIndex(FileSystem& fs, PositionCacheStore& cache);

  // Called now and then while files are read: (files read, files to read).
  using Progress = std::function<void(size_t done, size_t total)>;

  // Brings the index up to the game files at paths (in the directory order, each a path
  // the file system opens; the entries are known by the name after the last '/'). The
  // cache is read on the first call. Files are read on several threads.
  RefreshReport refresh(const std::vector<std::string>& paths, const Progress& progress = {});
  // Takes in one game file again after it was saved, added or removed, without looking at
  // the others: its entry is replaced, put in its place in the directory order, or dropped.
  void update(const std::string& path);
  // Writes the cache when the index changed since it was read or last written; failures
  // are PcError (the index stays as good as it was).
  void save();

  const std::vector<IndexedGame>& games() const { return games_; }

  // Every game and ply where the position stands, in the directory order, plies rising.
  std::vector<PositionHit> search(const Position& position) const;
  // The moves played from the position, most played first (then by SAN).
  std::vector<TreeMove> tree(const Position& position) const;

 private:
  void loadCache(RefreshReport& report);
  IndexedGame readGame(const std::string& path, const FileStamp& stamp) const;

  FileSystem& fs_;
  PositionCacheStore& cache_;
  bool loaded_ = false;
  bool dirty_ = false;
  std::vector<IndexedGame> games_;
  // Entries of the cache whose files were modified too shortly before it was written.
  std::unordered_map<std::string, bool> untrusted_;
};

// A score as the tree shows it: "62.5%", or "-" when no game has a known result.
std::string PercentText(double percent);

// The name after the last '/'.
std::string EntryNameOf(const std::string& path);

}  // namespace mdx
