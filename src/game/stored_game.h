#pragma once
// Replaying a stored game entry by entry through the editor's rules, keeping beside the
// board the state other chess programs need (castling rights, the en passant square, the
// counters), and telling which moves the full rules of chess allow as well.

#include <string>
#include <string_view>

#include "game/game_record.h"
#include "rules/chess_position.h"

namespace mdx {

// The starting position of a game: its InitAnnotation's board or the standard one, with
// White to move. A game imported from a set-up whose castling rights, en passant square
// or counters the board alone does not give keeps its FEN among the kept tags
// (kept_tags.h); it counts while its placement is the InitAnnotation's board (a board
// set up again in the editor drops it). Otherwise: the castling rights of the kings and
// rooks at home, the en passant square of a first move that takes en passant, counters
// 0 and 1.
Position StartingPosition(const GameRecord& game);

// The FEN that stands for a BoardAnnotation's board where the game's position is
// position: the position itself when the boards agree, else the board with the side to
// move and the move number of the position.
std::string BoardAnnotationFen(const Board& board, const Position& position);
// Whether annotation 1 is the game's InitAnnotation.
bool HasInitAnnotation(const GameRecord& game);

// Entries that are no move and end a game's moves: empty, "Stop" (and the editor's other
// words for leaving), a result word, a text the rules refused (ending in "~").
bool EndsMoves(std::string_view entry);

class StoredGameReplay {
 public:
  explicit StoredGameReplay(const GameRecord& game);

  enum class Step {
    kMoved,       // the entry was a move and was played
    kEnd,         // the entry is no move: the moves end here
    kUnreadable,  // the rules refuse the entry
  };
  struct Result {
    Step step = Step::kEnd;
    bool standardChess = false;  // kMoved: the rules of chess allow it too
    std::string san;             // kMoved, standardChess and asked for: the move in SAN
    ChessMove move;              // kMoved: the move as the rules played it
  };
  // Reads the entry of the next ply. A move the rules accept is played as the rules play
  // it, also when the rules of chess forbid it (a castling after the king has moved, an
  // en passant capture that is not right after the double step).
  Result next(bool wantSan);

  // The entry that the next call reads (1 for the first move).
  int ply() const { return ply_; }
  const Position& position() const { return position_; }

 private:
  const GameRecord& game_;
  Position position_;
  int ply_ = 1;
};

}  // namespace mdx
