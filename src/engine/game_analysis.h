#pragma once
// A game analysed ply by ply: the engine searches every position from the start to the end
// once, and each ply is judged by two of them. The search of the position before a ply
// gives the evaluation after the engine's best move and that move; the search of the
// position after it gives the evaluation after the move played. A position that is mate or
// stalemate is judged by the rules without asking the engine.
//
// Driven by step(), which waits at most as long as it is told, so a command can run it to
// the end and a screen can run it between keys; cancel() stops it, keeping the plies done.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "rules/chess_position.h"

namespace mdx {

// UCI's long algebraic for a move: e2e4, e7e8q; castling as the king's move (e1g1).
std::string UciMoveText(const ChessMove& move);
// The legal move of the side to move that a UCI text names; none for any other text.
std::optional<ChessMove> ParseUciMove(const Position& position, std::string_view text);

// An evaluation from White's side: centipawns (positive: White stands better), or a mate
// in `value` moves by White (whiteMates) or Black; 0 moves: mate stands on the board.
struct WhiteScore {
  bool mate = false;
  bool whiteMates = false;
  int value = 0;
  bool operator==(const WhiteScore&) const = default;
};
// An engine's score of a position with `side` to move, from White's side.
WhiteScore WhiteScoreOf(const EngineScore& score, int side);
// One number that orders scores from White's side: a mate beats every centipawn score, a
// shorter one beats a longer one.
int ScoreOrder(const WhiteScore& score);

struct PlyAnalysis {
  int ply = 0;  // the half-move judged (1 = White's first)
  ChessMove played;
  WhiteScore afterPlayed;
  WhiteScore afterBest;
  ChessMove best;               // the engine's choice; the move played when it agrees
  std::vector<ChessMove> line;  // the engine's line from the position before the ply
  int loss = 0;                 // what the move played gives away, in centipawns, for its side
  int depth = 0;                // the depth the engine reached before the ply
};

class GameAnalysis {
 public:
  // moves are the game's legal moves from start, in order.
  GameAnalysis(ChessEngine& engine, const Position& start, std::vector<ChessMove> moves,
               SearchLimits limits);

  enum class Status { kRunning, kDone, kFailed, kCancelled };
  // Goes on with the analysis, waiting at most `wait` for the engine; returns at the
  // latest when a position is done.
  Status step(std::chrono::milliseconds wait);
  // Ends the analysis; the plies judged so far stay.
  void cancel();

  Status status() const { return status_; }
  // Positions searched or judged so far, of positionsTotal() (the moves + 1).
  int positionsDone() const { return static_cast<int>(searched_.size()); }
  int positionsTotal() const { return static_cast<int>(positions_.size()); }
  const std::vector<PlyAnalysis>& plies() const { return plies_; }
  // The position before a ply of the game (1 = the start), for writing its moves.
  const Position& positionBefore(int ply) const { return positions_[static_cast<size_t>(ply - 1)]; }
  const std::string& error() const { return error_; }
  // The ply whose position before it the engine failed on (1 = the start); 0 for none.
  int errorPly() const { return errorPly_; }

 private:
  struct Searched {
    WhiteScore score;
    ChessMove best;
    std::vector<ChessMove> line;
    int depth = 0;
  };
  Status failWith(const std::string& why);
  void record(Searched searched);

  ChessEngine& engine_;
  std::vector<Position> positions_;  // before each ply, and after the last
  std::vector<ChessMove> moves_;
  std::vector<std::string> uciMoves_;
  std::string startFen_;
  SearchLimits limits_;
  std::vector<Searched> searched_;
  std::vector<PlyAnalysis> plies_;
  Status status_ = Status::kRunning;
  bool started_ = false;
  bool searching_ = false;
  std::string error_;
  int errorPly_ = 0;
};

}  // namespace mdx
