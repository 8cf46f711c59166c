#include "positions/position_index.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <unordered_set>

#include "base/text.h"
#include "game/game_file.h"
#include "positions/position_key.h"
#include "rules/san.h"
#include "ui/pc/cp437.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

// A file modified less than this before the cache was written may change again without
// its time showing it (file systems keep times coarser than they claim): its entry is
// read again on the next run.
constexpr long long kUntrustedWindow = 2'000'000'000LL;

// Files read (and stamps taken) by one thread at least, so that a few changed games start
// no threads.
constexpr size_t kFilesPerThread = 64;
constexpr size_t kStampsPerThread = 2048;
constexpr unsigned kMaxThreads = 8;

// The directory order of the program: case-folded code-page-437 names, then the names.
bool ListsBefore(const std::string& a, const std::string& b) {
  const std::string heldA = HeldName(a), heldB = HeldName(b);
  const std::string foldedA = lowerCase(heldA), foldedB = lowerCase(heldB);
  return foldedA != foldedB ? foldedA < foldedB : heldA < heldB;
}

// Runs job(0) .. job(count - 1) on up to kMaxThreads threads, the caller's among them, one
// thread for every perThread jobs; afterEach runs on the caller's thread after each of its
// jobs, with the number of jobs done so far.
void ParallelFor(size_t count, size_t perThread, const std::function<void(size_t)>& job,
                 const std::function<void(size_t)>& afterEach = {}) {
  std::atomic<size_t> next{0}, done{0};
  const auto work = [&](bool caller) {
    for (size_t i; (i = next.fetch_add(1)) < count;) {
      job(i);
      const size_t finished = done.fetch_add(1) + 1;
      if (caller && afterEach) afterEach(finished);
    }
  };
  const size_t threads = std::min<size_t>(
      {std::max(1U, std::thread::hardware_concurrency()), kMaxThreads, count / perThread + 1});
  std::vector<std::thread> helpers;
  for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work, false);
  work(true);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace

std::string PercentText(double percent) {
  if (percent < 0) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", percent);
  return text;
}

std::string EntryNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

double TreeMove::percent() const {
  const int known = wins + draws + losses;
  return known == 0 ? -1.0 : 100.0 * (2.0 * wins + draws) / (2.0 * known);
}

PositionIndex::PositionIndex(FileSystem& fs, PositionCacheStore& cache) : fs_(fs), cache_(cache) {}

void PositionIndex::loadCache(RefreshReport& report) {
  loaded_ = true;
  const std::optional<CacheBytes> stored = cache_.load();
  std::optional<std::vector<IndexedGame>> games;
  if (stored && stored->bytes) games = DecodePositionCache(stored->bytes);
  if (!games) {
    report.rebuilt = true;
    dirty_ = true;
    return;
  }
  games_ = std::move(*games);
  if (stored->writtenAt)
    for (const IndexedGame& game : games_)
      if (game.stamp.modified > *stored->writtenAt - kUntrustedWindow) untrusted_[game.name] = true;
}

IndexedGame PositionIndex::readGame(const std::string& path, const FileStamp& stamp) const {
  // The stamp is the one taken before reading: a file that changes while it is read then
  // no longer matches its entry and is read again next time.
  IndexedGame indexed;
  indexed.name = EntryNameOf(path);
  indexed.stamp = stamp;
  try {
    const GameRecord game = ParseGameFile(fs_.readFile(path));
    IndexGame(game, indexed);
  } catch (const PcError& error) {
    indexed.errorCode = error.code();
  }
  return indexed;
}

RefreshReport PositionIndex::refresh(const std::vector<std::string>& paths,
                                     const Progress& progress) {
  RefreshReport report;
  if (!loaded_) loadCache(report);

  std::unordered_map<std::string, size_t> known;
  for (size_t i = 0; i < games_.size(); ++i) known.emplace(games_[i].name, i);

  std::vector<IndexedGame> next(paths.size());
  std::vector<FileStamp> stamps(paths.size());
  std::vector<char> present(paths.size(), 1);
  // Step: the stamp of every file (a look at each, no read), on several threads.
  ParallelFor(paths.size(), kStampsPerThread, [&](size_t i) {
    try {
      stamps[i] = fs_.stampOf(paths[i]);
    } catch (const PcError&) {
      present[i] = 0;  // gone since it was listed
    }
  });

  // Step: keep the entries whose files are as they were.
  std::unordered_set<std::string> listed;
  std::vector<size_t> toRead;
  bool moved = false;
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string name = EntryNameOf(paths[i]);
    listed.insert(name);
    if (!present[i]) continue;
    const auto it = known.find(name);
    if (it != known.end() && games_[it->second].stamp == stamps[i] && !untrusted_.count(name)) {
      moved = moved || it->second != i;
      next[i] = std::move(games_[it->second]);
    } else {
      toRead.push_back(i);
    }
  }
  // By the names the map keeps: the entries taken over are moved out of games_ by now.
  for (const auto& [name, at] : known)
    if (!listed.count(name)) ++report.removed;
  untrusted_.clear();

  // Step: read the new and changed files, on several threads for many of them.
  ParallelFor(
      toRead.size(), kFilesPerThread,
      [&](size_t job) { next[toRead[job]] = readGame(paths[toRead[job]], stamps[toRead[job]]); },
      [&](size_t done) {
        if (progress) progress(done, toRead.size());
      });
  if (progress && !toRead.empty()) progress(toRead.size(), toRead.size());

  games_.clear();
  games_.shrink_to_fit();
  for (size_t i = 0, kept = 0; i < next.size(); ++i)
    if (present[i] && kept++ != i) next[kept - 1] = std::move(next[i]);
  next.resize(static_cast<size_t>(std::count(present.begin(), present.end(), 1)));
  games_ = std::move(next);
  report.games = games_.size();
  report.read = toRead.size();
  if (report.read > 0 || report.removed > 0 || moved || report.games != known.size()) dirty_ = true;
  return report;
}

void PositionIndex::update(const std::string& path) {
  if (!loaded_) {
    RefreshReport ignored;
    loadCache(ignored);
  }
  const std::string name = EntryNameOf(path);
  const auto it = std::find_if(games_.begin(), games_.end(),
                               [&](const IndexedGame& game) { return game.name == name; });
  FileStamp stamp;
  bool exists = false;
  try {
    stamp = fs_.stampOf(path);
    exists = true;
  } catch (const PcError&) {
  }
  dirty_ = true;
  if (!exists) {
    if (it != games_.end()) games_.erase(it);
    return;
  }
  IndexedGame indexed = readGame(path, stamp);
  if (it != games_.end()) {
    *it = std::move(indexed);
    return;
  }
  const auto at = std::partition_point(games_.begin(), games_.end(), [&](const IndexedGame& game) {
    return ListsBefore(game.name, name);
  });
  games_.insert(at, std::move(indexed));
}

void PositionIndex::save() {
  if (!dirty_) return;
  cache_.save(games_);
  dirty_ = false;
}

std::vector<PositionHit> PositionIndex::search(const Position& position) const {
  const uint64_t key = PositionKey(position);
  std::vector<PositionHit> hits;
  for (size_t g = 0; g < games_.size(); ++g) {
    const IndexedGame& game = games_[g];
    for (size_t p = 0; p < game.count; ++p)
      if (game.key(p) == key) hits.push_back({g, static_cast<int>(p)});
  }
  return hits;
}

std::vector<TreeMove> PositionIndex::tree(const Position& position) const {
  std::unordered_map<uint16_t, TreeMove> byMove;
  const int side = position.sideToMove;
  for (const PositionHit& hit : search(position)) {
    const IndexedGame& game = games_[hit.game];
    if (static_cast<size_t>(hit.ply) >= game.moveCount()) continue;  // the game ends here
    const uint16_t packed = game.move(static_cast<size_t>(hit.ply));
    auto [entry, added] = byMove.try_emplace(packed);
    TreeMove& line = entry->second;
    if (added) line.move = UnpackMove(packed);
    ++line.games;
    if (game.whiteHalfPoints < 0) continue;
    const int points = side == 0 ? game.whiteHalfPoints : 2 - game.whiteHalfPoints;
    ++(points == 2 ? line.wins : points == 1 ? line.draws : line.losses);
  }
  std::vector<TreeMove> lines;
  for (auto& [packed, line] : byMove) {
    // A move the position does not allow could only come of two positions sharing a key.
    const int promotion = line.move.promotion;
    if ((promotion != 0 && (promotion < kRook || promotion > kQueen)) ||
        !IsLegal(position, line.move))
      continue;
    line.san = SanOf(position, line.move);
    lines.push_back(std::move(line));
  }
  std::sort(lines.begin(), lines.end(), [](const TreeMove& a, const TreeMove& b) {
    return a.games != b.games ? a.games > b.games : a.san < b.san;
  });
  return lines;
}

}  // namespace mdx
