// Feeds arbitrary terminal input to the key decoder, whole and in pieces: it must never
// crash, never hold more than one unfinished sequence, and decode the same either way.

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

// The fuzz targets link the program's layers, not the terminal backend (which needs a
// terminal library); the decoder itself is pure, so it is compiled in here.
#include "ui/backend/terminal/key_decoder.h"

namespace {

std::vector<mdx::InputEvent> All(mdx::KeyDecoder& decoder, std::string_view bytes, size_t piece) {
  std::vector<mdx::InputEvent> events;
  while (!bytes.empty()) {
    const size_t n = piece == 0 ? bytes.size() : std::min(piece, bytes.size());
    auto some = decoder.feed(bytes.substr(0, n));
    events.insert(events.end(), some.begin(), some.end());
    bytes.remove_prefix(n);
  }
  auto rest = decoder.expire();
  events.insert(events.end(), rest.begin(), rest.end());
  return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t piece = data[0] % 8;  // 0: all at once
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  mdx::KeyDecoder whole;
  mdx::KeyDecoder pieces;
  const auto expected = All(whole, bytes, 0);
  const auto got = All(pieces, bytes, piece);
  if (!(expected == got) || whole.pending() || pieces.pending()) std::abort();
  for (const mdx::InputEvent& event : got) {
    if (const auto* report = std::get_if<mdx::MouseReport>(&event)) {
      if (report->row < 1 || report->col < 1) std::abort();
    }
  }
  return 0;
}
