#pragma once
// mardovex fen [GAMEFILE] [PLY]
// mardovex fen FILE.pgn [GAME] [PLY]
//
// The FEN of a game's position after PLY half-moves from its starting position (by
// default the position the game was saved at: after its ply - 1 half-moves); without a
// game file, the standard starting position. A file whose name ends in ".pgn" (or "-",
// standard input) is PGN: its game GAME (from 1; the first by default) is read as import
// reads it, and PLY defaults to the end of its moves. The moves are replayed through the editor's
// rules, and the side to move, the castling rights and the en passant square come from
// that replay, so they hold for any stored game. Exit status 0, 1 when the game file
// cannot be read or the replay does not reach PLY, 2 for a usage error.

#include <string>
#include <vector>

#include "game/game_record.h"
#include "rules/chess_position.h"

namespace mdx {

struct CommandIo;

int FenCommand(const std::vector<std::string>& args, CommandIo& io);

struct PositionAt {
  bool ok = false;
  Position position;
  std::string error;  // not ok: why the replay stopped short
};
// The position after plies half-moves of a stored game.
PositionAt PositionAfter(const GameRecord& game, int plies);

}  // namespace mdx
