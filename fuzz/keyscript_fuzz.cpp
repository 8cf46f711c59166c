// Feeds arbitrary bytes to the key-script parser: it must either give events or refuse the
// script with KeyScriptError, never crash or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/backend/headless/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    for (const mdx::ScriptEvent& e : mdx::ParseKeyScript(text)) {
      if (e.kind == mdx::ScriptEvent::Kind::Click || e.kind == mdx::ScriptEvent::Kind::Press ||
          e.kind == mdx::ScriptEvent::Kind::Move) {
        if (!e.pixels && (e.row < 1 || e.row > 25 || e.col < 1 || e.col > 80)) __builtin_trap();
      }
    }
  } catch (const mdx::KeyScriptError&) {
  }
  return 0;
}
