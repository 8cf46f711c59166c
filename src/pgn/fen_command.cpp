#include "pgn/fen_command.h"

#include <charconv>
#include <memory>

#include "base/text.h"
#include "game/game_file.h"
#include "game/stored_game.h"
#include "pgn/command_paths.h"
#include "pgn/game_import.h"
#include "pgn/pgn_commands.h"
#include "pgn/pgn_reader.h"
#include "rules/fen.h"
#include "rules/process_move.h"
#include "ui/pc/cp437.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

constexpr int kUsageError = 2;

bool ReadPly(const std::string& text, int& ply) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ply);
  return error == std::errc() && end == text.data() + text.size() && ply >= 0;
}

}  // namespace

PositionAt PositionAfter(const GameRecord& game, int plies) {
  PositionAt at;
  StoredGameReplay replay(game);
  while (replay.ply() <= plies) {
    const int ply = replay.ply();
    const StoredGameReplay::Result step = replay.next(false);
    if (step.step == StoredGameReplay::Step::kEnd) {
      at.error = "the game has only " + std::to_string(ply - 1) + " half-moves";
      return at;
    }
    if (step.step == StoredGameReplay::Step::kUnreadable) {
      at.error = "ply " + std::to_string(ply) + ": \"" +
                 SystemName(game.moves[static_cast<size_t>(ply)]) + "\" cannot be read as a move";
      return at;
    }
  }
  at.ok = true;
  at.position = replay.position();
  return at;
}

namespace {

bool IsPgnName(std::string_view name) {
  return name == "-" || (name.size() > 4 && lowerCase(name.substr(name.size() - 4)) == ".pgn");
}

// The game of a PGN file with that number (from 1), as a stored game; false with the
// message when there is none or it cannot be stored.
bool PgnGameAt(CommandIo& io, const std::string& named, const std::string& path, int number,
               GameRecord& game) {
  std::string error;
  const std::unique_ptr<std::istream> in = io.open(path, error);
  if (!in) {
    io.err << "mardovex fen: " << named << ": " << error << "\n";
    return false;
  }
  PgnReader reader(*in);
  PgnGame pgn;
  while (reader.next(pgn)) {
    if (pgn.junk || pgn.number != number) continue;
    const ImportVerdict verdict = ImportGameInto(pgn, ImportSettings{"", std::string(kNone)}, game);
    if (verdict.ok) return true;
    io.err << named << ":" << pgn.firstLine << ": game " << number << ": " << verdict.reason
           << "\n";
    return false;
  }
  io.err << named << ": there is no game " << number << "\n";
  return false;
}

}  // namespace

int FenCommand(const std::vector<std::string>& args, CommandIo& io) {
  std::vector<std::string> words;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      io.out << PgnUsageText();
      return 0;
    }
    words.push_back(args[i]);
  }
  // GAMEFILE [PLY], or FILE.pgn [GAME [PLY]].
  const bool pgn = !words.empty() && IsPgnName(words[0]);
  int ply = -1, number = 1;
  const size_t most = pgn ? 3 : 2;
  const bool numbers = (!pgn || words.size() < 2 || (ReadPly(words[1], number) && number >= 1)) &&
                       (words.size() < most || ReadPly(words[most - 1], ply));
  if (words.size() > most || !numbers) {
    io.err << "mardovex fen: expected a game file and a number of half-moves, or a PGN file, "
              "a game number and a number of half-moves\n"
           << PgnUsageText();
    return kUsageError;
  }
  if (words.empty()) {
    io.out << FenOf(PositionOfBoard(StartPositionBoard())) << "\n";
    return 0;
  }
  Dos dos(io.fs);
  const std::string path = words[0] == "-" ? words[0] : ArgumentPath(dos, words[0]);
  GameRecord game;
  if (words[0] != "-" && io.fs.isDirectory(path)) {
    io.err << "mardovex fen: " << words[0] << " is a directory\n";
    return 1;
  }
  if (pgn) {
    if (!PgnGameAt(io, words[0], path, number, game)) return 1;
  } else {
    try {
      game = ParseGameFile(io.fs.readFile(path));
    } catch (const PcError& error) {
      io.err << "mardovex fen: " << words[0]
             << ": not read as a game file: " << ErrorText(error.code()) << "\n";
      return 1;
    }
  }
  if (ply < 0) ply = game.ply > 0 ? game.ply - 1 : 0;
  const PositionAt at = PositionAfter(game, ply);
  if (!at.ok) {
    io.err << words[0] << ": " << at.error << "\n";
    return 1;
  }
  io.out << FenOf(at.position) << "\n";
  return 0;
}

}  // namespace mdx
