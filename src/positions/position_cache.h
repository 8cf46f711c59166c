#pragma once
// Where the positions index keeps what it computed between runs, and the bytes it keeps.
// The cache is derived data only: deleting it loses nothing, and one that is damaged, of
// another version or another machine's byte order is ignored and built again.
//
// The bytes: "MDXPOSNS", the version (4 bytes), 4 reserved, a checksum of the rest
// (8 bytes), then the number of games (8 bytes) and each game: its name, size, modification
// and change times, identity, error code, the eight headings and the owner, the number of
// positions, their keys and the moves between them. Numbers are in this machine's order.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "positions/indexed_game.h"

namespace mdx {

class FileSystem;

inline constexpr uint32_t kPositionCacheVersion = 1;
// The hidden name of the cache in the game directory: no "*.GAM" pattern lists it.
inline constexpr char kPositionCacheName[] = ".mardovex-positions";

struct CacheBytes {
  std::shared_ptr<const std::string> bytes;  // the games read from it keep their positions here
  // When the cache was written, on the clock of the files' stamps: an entry whose file was
  // modified so shortly before that a later change could keep its time is not trusted.
  std::optional<long long> writtenAt;
};

// The store of the cache, which a test replaces with one held in memory.
class PositionCacheStore {
 public:
  virtual ~PositionCacheStore() = default;
  // The stored bytes; none when there is no cache (or it cannot be read).
  virtual std::optional<CacheBytes> load() = 0;
  // Replaces the stored cache with one of the games; failures are PcError.
  virtual void save(const std::vector<IndexedGame>& games) = 0;
};

// The cache as a hidden file of a directory, replaced safely by the file layer and
// written piece by piece, never held whole in memory.
class FileCacheStore : public PositionCacheStore {
 public:
  FileCacheStore(FileSystem& fs, std::string directory);
  std::optional<CacheBytes> load() override;
  void save(const std::vector<IndexedGame>& games) override;
  const std::string& path() const { return path_; }

 private:
  FileSystem& fs_;
  std::string path_;
};

// A cache held in memory (tests).
class MemoryCacheStore : public PositionCacheStore {
 public:
  std::optional<CacheBytes> load() override { return stored_; }
  void save(const std::vector<IndexedGame>& games) override;
  std::optional<CacheBytes>& stored() { return stored_; }

 private:
  std::optional<CacheBytes> stored_;
};

// The bytes of the cache of the games, given to sink in pieces.
void WritePositionCache(const std::vector<IndexedGame>& games,
                        const std::function<void(std::string_view)>& sink);
std::string EncodePositionCache(const std::vector<IndexedGame>& games);
// The games of cache bytes, their positions left in bytes; none when the bytes are not a
// whole cache of this version with the right checksum.
std::optional<std::vector<IndexedGame>> DecodePositionCache(
    const std::shared_ptr<const std::string>& bytes);
// The whole cache of a body (what follows the checksum), with its header: lets the fuzzer
// reach the decoding behind the checksum.
std::string SealPositionCache(std::string_view body);

}  // namespace mdx
