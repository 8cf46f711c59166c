// Arbitrary bytes as a PGN file, imported on a file system in memory. The first byte picks
// the translation the moves are stored in. No game that was refused leaves a game file:
// every file written is a whole game whose moves all replay by the editor's rules and by
// the rules of chess, and whose export imports again as the same file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "game/game_file.h"
#include "game/stored_game.h"
#include "pgn/game_export.h"
#include "pgn/game_import.h"
#include "pgn/pgn_commands.h"
#include "pgn/pgn_reader.h"
#include "rules/process_move.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace {

using namespace mdx;

void Check(bool condition) {
  if (!condition) std::abort();
}

// A written game replays whole, by both sets of rules, and ends where it was saved.
void CheckWrittenGame(const std::string& bytes, const ImportSettings& settings) {
  GameRecord game;
  try {
    game = ParseGameFile(bytes);
  } catch (const PcError&) {
    std::abort();
  }
  Check(FormatGameFile(game) == bytes);
  Check(game.moveCount >= 1 && game.moveCount <= kMoveCapacity && game.ply == game.moveCount);
  Check(game.annotationCount <= kAnnotationCapacity);
  StoredGameReplay replay(game);
  for (int ply = 1; ply < game.moveCount; ++ply) {
    const StoredGameReplay::Result step = replay.next(false);
    Check(step.step == StoredGameReplay::Step::kMoved && step.standardChess);
  }
  Check(EndsMoves(game.moves[static_cast<size_t>(game.moveCount)]));
  Check(replay.position().board == game.board);

  // Out and in again: the same file.
  const ExportedGame exported = ExportGame(game);
  Check(exported.faultPly == 0 && exported.halfMoves == game.moveCount - 1);
  std::istringstream in(exported.text);
  PgnReader reader(in);
  PgnGame again;
  Check(reader.next(again));
  const ImportedGame reimported = ImportGame(again, settings);
  Check(reimported.ok);
  Check(FormatGameFile(reimported.game) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view translation =
      kTranslationChoices[static_cast<size_t>(data[0]) % kTranslationChoices.size()];
  const std::string pgn(reinterpret_cast<const char*>(data) + 1, size - 1);

  MemoryFileSystem fs;
  fs.replaceFile("/work/mardovex.dat",
                 "out/\r\nAnna\r\nMonochrome\r\n" + std::string(translation) + "\r\n");
  fs.addDirectory("/work/out");
  fs.replaceFile("/work/in.pgn", pgn);
  std::ostringstream out, err;
  CommandIo io{fs, out, err, MemoryOpener(fs), false};
  const int status = RunPgnCommand({"import", "in.pgn"}, io);

  // The games the reader gives, and those the importer takes.
  std::istringstream in(pgn);
  PgnReader reader(in);
  const ImportSettings settings{"Anna", std::string(translation)};
  size_t taken = 0, items = 0;
  for (PgnGame game; reader.next(game); ++items)
    if (!game.junk && ImportGame(game, settings).ok) ++taken;

  const auto written = fs.list("/work/out");
  Check(written.size() == taken);
  Check((status == 0) == (taken == items));
  for (const DirEntry& file : written)
    CheckWrittenGame(fs.readFile("/work/out/" + file.name), settings);
  return 0;
}
