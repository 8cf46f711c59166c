/*
 * Replays a stored game one entry at a time and builds the engine's view of it: a starting
 * position, legal moves and their trimmed entries. The replay yields only boards, so each move is
 * recovered by comparing the boards before and after a step. Moves and entries grow together, so
 * one index serves both.
 */
#include "analyse/game_line.h"

#include "game/stored_game.h"
#include "ui/pc/cp437.h"

namespace mdx {

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The legal move that turns one position's board into another's.
ChessMove MoveBetween(const Position& before, const Board& after) {
  // Tries each legal move on the old position until one gives the new board; a default move comes
  // back when none does.
  const LegalMoves legal = AllLegalMoves(before);
  for (int i = 0; i < legal.size; ++i) {
    const ChessMove& move = legal.moves[static_cast<size_t>(i)];
    if (BoardAfter(before, move) == after) return move;
  }
  return {};
}

}  // namespace

GameLine LineOfGame(const GameRecord& game) {
  GameLine line;
  StoredGameReplay replay(game);
  line.start = replay.position();
  for (;;) {
    const int ply = replay.ply();
    // Taken before next() advances the replay, because MoveBetween needs the position the move was
    // played from.
    const Position before = replay.position();
    const StoredGameReplay::Result step = replay.next(false);
    // The end is tested before the ply is used to index the game's moves.
    if (step.step == StoredGameReplay::Step::kEnd) break;
    const std::string entry = Trimmed(game.moves[static_cast<size_t>(ply)]);
    if (step.step == StoredGameReplay::Step::kUnreadable || !step.standardChess) {
      line.stopPly = ply;
      line.stopReason = "\"" + SystemName(entry) + "\" " +
                        (step.step == StoredGameReplay::Step::kUnreadable
                             ? "cannot be read as a move"
                             : "is not a legal move by the rules of chess");
      break;
    }
    line.moves.push_back(MoveBetween(before, replay.position().board));
    line.entries.push_back(entry);
  }
  return line;
}

}  // namespace mdx
