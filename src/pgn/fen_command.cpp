/*
 * Prints the FEN of one position: the standard start when no words are given, else a stored game
 * replayed to a chosen half-move. FenCommand checks the words before it touches a file, reads the
 * record and settles the ply; PositionAfter then replays the moves and says why it stopped if they
 * run out. Failures to read or to reach the ply go to io.err with status 1.
 */
#include "pgn/fen_command.h"

#include <charconv>

#include "game/game_file.h"
#include "game/stored_game.h"
#include "pgn/command_paths.h"
#include "pgn/pgn_commands.h"
#include "rules/fen.h"
#include "ui/pc/cp437.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {

namespace {

constexpr int kUsageError = 2;

// The whole word must be a number: "12x" fails because reading ends before the x, "-1" by its
// sign, and a number too large for int by the error code. ply may have been written even when
// false is returned.
bool ReadPly(const std::string& text, int& ply) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ply);
  return error == std::errc() && end == text.data() + text.size() && ply >= 0;
}

}  // namespace

PositionAt PositionAfter(const GameRecord& game, int plies) {
  PositionAt at;
  StoredGameReplay replay(game);
  // replay.ply() names the half-move about to be played: for plies 2, those at 1 and 2 are made
  // and the loop ends at 3; for 0 none is made.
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

int FenCommand(const std::vector<std::string>& args, CommandIo& io) {
  std::vector<std::string> words;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      io.out << PgnUsageText();
      return 0;
    }
    words.push_back(args[i]);
  }
  int ply = -1;
  // ReadPly runs only when there are exactly two words, so a single word leaves ply at -1, the
  // mark for the saved position.
  if (words.size() > 2 || (words.size() == 2 && !ReadPly(words[1], ply))) {
    io.err << "mardovex fen: expected a game file and a number of half-moves\n" << PgnUsageText();
    return kUsageError;
  }
  if (words.empty()) {
    io.out << FenOf(PositionOfBoard(StartPositionBoard())) << "\n";
    return 0;
  }
  Dos dos(io.fs);
  const std::string path = ArgumentPath(dos, words[0]);
  GameRecord game;
  try {
    // Raised here so that a directory is reported by the same handler as a file that cannot be
    // read.
    if (io.fs.isDirectory(path)) RaiseError(kErrorNoAccess);
    game = ParseGameFile(io.fs.readFile(path));
  } catch (const PcError& error) {
    io.err << words[0] << ": not read as a game file: " << ErrorText(error.code()) << "\n";
    return 1;
  }
  // The record's ply is the next one to play: 13 stands for 12 half-moves made. Zero or less gives
  // the starting position.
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
