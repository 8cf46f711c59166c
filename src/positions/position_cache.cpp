/*
 * Writes the indexed games as one run of bytes behind a checksummed header, and reads them back
 * without copying their keys and moves. WriteBody is the one place that lays out the body;
 * WritePositionCache runs it twice, and DecodePositionCache must read the fields in the same
 * order. The stores carry these bytes to a file or to memory. A change to the layout needs a new
 * kPositionCacheVersion, or old caches would be misread.
 */
#include "positions/position_cache.h"

#include <cstring>

#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

constexpr std::string_view kMagic = "MDXPOSNS";
constexpr size_t kHeaderSize = 24;  // magic, version, reserved, checksum
// A cache larger than this is refused unread: far beyond a million games.
constexpr size_t kMaxCacheSize = size_t{2} << 30;

// A checksum taken eight bytes at a time, so that checking a large cache costs little; the
// same bytes give the same value however they are cut into pieces.
class Checksum {
 public:
  // Bytes that do not fill a word wait in buffer_ for the next piece. Pieces of 5 and 6 bytes mix
  // one word, from the first 5 and the next 3, and leave 3 pending.
  void add(std::string_view bytes) {
    size_t i = 0;
    if (pending_ > 0) {
      const size_t take = std::min(bytes.size(), 8 - pending_);
      std::memcpy(buffer_ + pending_, bytes.data(), take);
      pending_ += take;
      i = take;
      // Still short of a word: mixing now would make the value depend on how the bytes were cut.
      if (pending_ < 8) return;
      mix(buffer_);
      pending_ = 0;
    }
    for (; i + 8 <= bytes.size(); i += 8) mix(bytes.data() + i);
    pending_ = bytes.size() - i;
    std::memcpy(buffer_, bytes.data() + i, pending_);
  }
  uint64_t value() const {
    uint64_t hash = hash_;
    uint64_t tail = 0;
    std::memcpy(&tail, buffer_, pending_);
    // The number of leftover bytes goes in too, so a tail of zero bytes differs from no tail.
    hash ^= tail ^ (pending_ << 56);
    hash *= 0x9FB21C651E98DF25ULL;
    return hash ^ (hash >> 29);
  }

 private:
  void mix(const char* bytes) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, 8);
    hash_ ^= word;
    hash_ *= 0x9FB21C651E98DF25ULL;
    hash_ ^= hash_ >> 29;
  }
  uint64_t hash_ = 0x6A09E667F3BCC908ULL;
  char buffer_[8] = {};
  size_t pending_ = 0;
};

template <typename T>
void Put(std::string& out, T value) {
  char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  out.append(raw, sizeof(T));
}

void PutText(std::string& out, const std::string& value) {
  // The length stands in front, so the text may hold any byte, line feeds included.
  Put(out, static_cast<uint32_t>(value.size()));
  out += value;
}

// The pieces of the body: for each game its fields, then its keys and moves as they are.
void WriteBody(const std::vector<IndexedGame>& games,
               const std::function<void(std::string_view)>& sink) {
  std::string fields;
  // The number of games leaves with the first game's fields, in one piece.
  Put(fields, static_cast<uint64_t>(games.size()));
  for (const IndexedGame& game : games) {
    PutText(fields, game.name);
    Put(fields, game.stamp.size);
    Put(fields, game.stamp.modified);
    Put(fields, game.stamp.changed);
    Put(fields, game.stamp.identity);
    Put(fields, static_cast<int32_t>(game.errorCode));
    PutText(fields, game.headingLines);
    Put(fields, game.count);
    sink(fields);
    fields.clear();
    // A game that could not be read has count 0 and no block to dereference.
    if (game.count > 0)
      sink(std::string_view(*game.block).substr(game.offset, game.positionBytes()));
  }
  if (!fields.empty()) sink(fields);  // the count of an empty collection
}

// Reads what WriteBody wrote; any read past the end leaves it failed.
class Reader {
 public:
  Reader(std::string_view in, size_t at) : in_(in), at_(at) {}
  template <typename T>
  T number() {
    T value{};
    // take() has already moved at_ past the number, hence the step back.
    if (take(sizeof(T))) std::memcpy(&value, in_.data() + at_ - sizeof(T), sizeof(T));
    return value;
  }
  std::string text() {
    const auto size = number<uint32_t>();
    // The length is checked before the string is made, so a damaged one cannot ask for a huge
    // allocation.
    if (!take(size)) return {};
    return std::string(in_.substr(at_ - size, size));
  }
  // Steps over size bytes; where they start.
  size_t skip(uint64_t size) {
    const size_t start = at_;
    take(size);
    return start;
  }
  bool ok() const { return ok_; }
  bool atEnd() const { return ok_ && at_ == in_.size(); }
  size_t left() const { return in_.size() - at_; }

 private:
  bool take(uint64_t size) {
    // Comparing with what is left avoids a sum that could overflow on a damaged size. After one
    // failure every later read fails too, so callers may check ok() once after several reads.
    if (!ok_ || size > in_.size() - at_) return ok_ = false;
    at_ += size;
    return true;
  }
  std::string_view in_;
  size_t at_;
  bool ok_ = true;
};

}  // namespace

FileCacheStore::FileCacheStore(FileSystem& fs, std::string directory) : fs_(fs) {
  if (!directory.empty() && directory.back() != '/') directory += '/';
  path_ = directory + kPositionCacheName;
}

std::optional<CacheBytes> FileCacheStore::load() {
  try {
    if (!fs_.exists(path_)) return std::nullopt;
    // The stamp is taken before the bytes: if the file is replaced in between, the older time
    // makes the index distrust more entries, not fewer.
    const FileStamp stamp = fs_.stampOf(path_);
    return CacheBytes{std::make_shared<const std::string>(fs_.readLargeFile(path_, kMaxCacheSize)),
                      stamp.modified};
  } catch (const PcError&) {
    return std::nullopt;  // unreadable: built again
  }
}

void FileCacheStore::save(const std::vector<IndexedGame>& games) {
  std::unique_ptr<PendingFile> file = fs_.startReplace(path_);
  WritePositionCache(games, [&file](std::string_view piece) { file->write(piece); });
  // Reached only when every piece was written; an exception on the way skips the commit.
  file->commit();
}

void MemoryCacheStore::save(const std::vector<IndexedGame>& games) {
  // Without a writing time, the index marks no loaded entry as untrusted.
  stored_ =
      CacheBytes{std::make_shared<const std::string>(EncodePositionCache(games)), std::nullopt};
}

namespace {

// The parts add up to 8 + 4 + 4 + 8 bytes, which must stay equal to kHeaderSize.
std::string HeaderOf(const Checksum& checksum) {
  std::string header(kMagic);
  Put(header, kPositionCacheVersion);
  Put(header, uint32_t{0});
  Put(header, checksum.value());
  return header;
}

}  // namespace

std::string SealPositionCache(std::string_view body) {
  Checksum checksum;
  checksum.add(body);
  return HeaderOf(checksum) + std::string(body);
}

void WritePositionCache(const std::vector<IndexedGame>& games,
                        const std::function<void(std::string_view)>& sink) {
  // Two passes: the checksum stands before the body it sums.
  Checksum checksum;
  // Both passes must see the same games, or the checksum would not match the body.
  WriteBody(games, [&checksum](std::string_view piece) { checksum.add(piece); });
  sink(HeaderOf(checksum));
  // Pieces are gathered to a good size for the writes.
  std::string buffer;
  WriteBody(games, [&](std::string_view piece) {
    buffer += piece;
    if (buffer.size() >= (size_t{1} << 20)) {
      // A piece is appended whole, so a write may exceed 1 MiB by part of the last piece.
      sink(buffer);
      buffer.clear();
    }
  });
  sink(buffer);
}

std::string EncodePositionCache(const std::vector<IndexedGame>& games) {
  std::string bytes;
  WritePositionCache(games, [&bytes](std::string_view piece) { bytes += piece; });
  return bytes;
}

std::optional<std::vector<IndexedGame>> DecodePositionCache(
    const std::shared_ptr<const std::string>& shared) {
  const std::string_view bytes = *shared;
  // With the size checked first, the header reads below cannot run short.
  if (bytes.size() < kHeaderSize || bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  Reader header(bytes.substr(0, kHeaderSize), kMagic.size());
  if (header.number<uint32_t>() != kPositionCacheVersion) return std::nullopt;
  // The reserved bytes are stepped over to reach the checksum; their value is not checked.
  header.number<uint32_t>();
  Checksum checksum;
  checksum.add(bytes.substr(kHeaderSize));
  if (header.number<uint64_t>() != checksum.value()) return std::nullopt;

  Reader in(bytes, kHeaderSize);
  const auto count = in.number<uint64_t>();
  // Each game takes more than 48 bytes, so a count beyond that is damage.
  if (!in.ok() || count > in.left() / 48) return std::nullopt;
  std::vector<IndexedGame> games(count);
  for (IndexedGame& game : games) {
    game.name = in.text();
    game.stamp.size = in.number<long long>();
    game.stamp.modified = in.number<long long>();
    game.stamp.changed = in.number<long long>();
    game.stamp.identity = in.number<unsigned long long>();
    game.errorCode = in.number<int32_t>();
    game.headingLines = in.text();
    // The result is not stored in the cache but worked out again from the headings.
    game.whiteHalfPoints = WhiteHalfPoints(HeadingsOf(game));
    game.count = in.number<uint32_t>();
    // IndexGame yields at least one key, so an entry has no positions exactly when it has an error
    // code.
    if (!in.ok() || (game.count == 0) != (game.errorCode != 0)) return std::nullopt;
    if (game.count > 0) {
      // Each game shares ownership of the whole cache, which stays in memory until the last such
      // game is dropped or replaced.
      game.block = shared;
      // The offset counts from the start of the cache, header included, because the reader runs
      // over all of the bytes.
      game.offset = in.skip(game.positionBytes());
    }
    if (!in.ok()) return std::nullopt;
  }
  // Bytes left after the last game also make the cache invalid.
  if (!in.atEnd()) return std::nullopt;
  return games;
}

}  // namespace mdx
