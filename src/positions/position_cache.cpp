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

// A checksum read eight bytes at a time, so that checking a large cache costs little.
uint64_t Checksum(std::string_view bytes) {
  uint64_t hash = 0x6A09E667F3BCC908ULL ^ bytes.size();
  size_t i = 0;
  const auto mix = [&hash](uint64_t word) {
    hash ^= word;
    hash *= 0x9FB21C651E98DF25ULL;
    hash ^= hash >> 29;
  };
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, 8);
    mix(word);
  }
  uint64_t tail = 0;
  std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
  mix(tail);
  return hash;
}

class Writer {
 public:
  template <typename T>
  void number(T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    out_.append(raw, sizeof(T));
  }
  void text(const std::string& value) {
    number(static_cast<uint32_t>(value.size()));
    out_ += value;
  }
  template <typename T>
  void array(const std::vector<T>& values) {
    out_.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
  }
  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

// Reads what Writer wrote; any read past the end leaves it failed.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  template <typename T>
  T number() {
    T value{};
    if (!take(sizeof(T))) return value;
    std::memcpy(&value, in_.data() + at_ - sizeof(T), sizeof(T));
    return value;
  }
  std::string text() {
    const auto size = number<uint32_t>();
    if (!take(size)) return {};
    return std::string(in_.substr(at_ - size, size));
  }
  template <typename T>
  bool array(std::vector<T>& values, uint64_t count) {
    if (count > (in_.size() - at_) / sizeof(T) || !take(count * sizeof(T))) return false;
    values.resize(count);
    std::memcpy(values.data(), in_.data() + at_ - count * sizeof(T), count * sizeof(T));
    return true;
  }
  bool ok() const { return ok_; }
  bool atEnd() const { return ok_ && at_ == in_.size(); }

 private:
  bool take(size_t size) {
    if (!ok_ || size > in_.size() - at_) return ok_ = false;
    at_ += size;
    return true;
  }
  std::string_view in_;
  size_t at_ = 0;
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
    const FileStamp stamp = fs_.stampOf(path_);
    return CacheBytes{fs_.readLargeFile(path_, kMaxCacheSize), stamp.modified};
  } catch (const PcError&) {
    return std::nullopt;  // unreadable: built again
  }
}

void FileCacheStore::save(const std::string& bytes) { fs_.replaceFile(path_, bytes); }

std::string EncodePositionCache(const std::vector<IndexedGame>& games) {
  Writer body;
  body.number(static_cast<uint64_t>(games.size()));
  for (const IndexedGame& game : games) {
    body.text(game.name);
    body.number(game.stamp.size);
    body.number(game.stamp.modified);
    body.number(game.stamp.changed);
    body.number(game.stamp.identity);
    body.number(static_cast<int32_t>(game.errorCode));
    for (size_t h = 1; h <= 8; ++h) body.text(game.headings.headings[h]);
    body.text(game.headings.ownerName);
    body.number(static_cast<uint32_t>(game.keys.size()));
    body.array(game.keys);
    body.array(game.moves);
  }
  Writer header;
  header.bytes() = kMagic;
  header.number(kPositionCacheVersion);
  header.number(uint32_t{0});
  header.number(Checksum(body.bytes()));
  return header.bytes() + body.bytes();
}

std::optional<std::vector<IndexedGame>> DecodePositionCache(std::string_view bytes) {
  if (bytes.size() < kHeaderSize || bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  Reader header(bytes.substr(kMagic.size(), kHeaderSize - kMagic.size()));
  if (header.number<uint32_t>() != kPositionCacheVersion) return std::nullopt;
  header.number<uint32_t>();
  const std::string_view rest = bytes.substr(kHeaderSize);
  if (header.number<uint64_t>() != Checksum(rest)) return std::nullopt;

  Reader in(rest);
  const auto count = in.number<uint64_t>();
  // Each game takes more than 64 bytes, so a count beyond that is damage.
  if (!in.ok() || count > rest.size() / 64) return std::nullopt;
  std::vector<IndexedGame> games(count);
  for (IndexedGame& game : games) {
    game.name = in.text();
    game.stamp.size = in.number<long long>();
    game.stamp.modified = in.number<long long>();
    game.stamp.changed = in.number<long long>();
    game.stamp.identity = in.number<unsigned long long>();
    game.errorCode = in.number<int32_t>();
    for (size_t h = 1; h <= 8; ++h) game.headings.headings[h] = in.text();
    game.headings.ownerName = in.text();
    game.whiteHalfPoints = WhiteHalfPoints(game.headings);
    const auto keys = in.number<uint32_t>();
    if (!in.ok() || (keys == 0 && game.errorCode == 0) || !in.array(game.keys, keys) ||
        !in.array(game.moves, keys == 0 ? 0 : keys - 1))
      return std::nullopt;
  }
  if (!in.atEnd()) return std::nullopt;
  return games;
}

}  // namespace mdx
