// Arbitrary bytes as the body of a positions cache, sealed with the right checksum so that
// the decoding behind it is reached (and once as they are, as a damaged cache): a cache is
// either refused or gives games whose every key and move can be read, and which encode to
// the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "positions/position_cache.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void Decode(const std::string& bytes) {
  const auto shared = std::make_shared<const std::string>(bytes);
  const auto games = mdx::DecodePositionCache(shared);
  if (!games) return;
  uint64_t sum = 0;
  for (const mdx::IndexedGame& game : *games) {
    for (size_t p = 0; p < game.count; ++p) sum += game.key(p);
    for (size_t p = 0; p < game.moveCount(); ++p) {
      const mdx::ChessMove move = mdx::UnpackMove(game.move(p));
      Check(move.from >= 1 && move.from <= 64 && move.to >= 1 && move.to <= 64);
    }
    (void)mdx::HeadingsOf(game);
  }
  Check(mdx::EncodePositionCache(*games) == bytes);
  (void)sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  Decode(body);
  Decode(mdx::SealPositionCache(body));
  return 0;
}
