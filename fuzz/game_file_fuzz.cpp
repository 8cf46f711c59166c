// Arbitrary bytes as a game file: the reader either gives a record or fails with PcError,
// and a record it gives is saved and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/game_file.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mdx::MemoryFileSystem fs;
  mdx::Dos dos(fs);
  fs.replaceFile("/work/GAME.GAM", std::string(reinterpret_cast<const char*>(data), size));
  mdx::GameRecord game;
  try {
    game = mdx::ReadGameFile(dos, "/work/game.gam");
  } catch (const mdx::PcError&) {
    return 0;
  }
  mdx::WriteGameFile(dos, "/work/copy.gam", game);
  if (!(mdx::ReadGameFile(dos, "/work/copy.gam") == game)) std::abort();
  return 0;
}
