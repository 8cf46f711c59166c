#pragma once
// A chess engine as the program drives it: a search of one position at a time, started
// without waiting and followed by polling, so that a command can wait for it and a screen
// can look between keys. UciEngine (uci_engine.h) speaks UCI to a child process; tests put
// a scripted engine in its place.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace mdx {

// An evaluation from the side to move's point of view: centipawns, or a mate in `value`
// moves (negative: the side to move is mated; 0: it is mated now).
struct EngineScore {
  bool mate = false;
  int value = 0;
  bool operator==(const EngineScore&) const = default;
};

// What bounds a search: a depth in plies, or a time in milliseconds (the one not zero);
// neither: it goes on until it is stopped (a screen that shows the engine's thoughts).
struct SearchLimits {
  int depth = 0;
  int movetimeMs = 0;
};

// The engine's latest word on the position being searched: from its "info" lines while it
// thinks, and with its best move at the end. Moves are UCI's long algebraic (e2e4, e7e8q).
struct SearchReport {
  int depth = 0;
  bool hasScore = false;
  EngineScore score;
  std::vector<std::string> line;  // the principal variation
  std::string bestMove;           // set once the search is done; "(none)" for no move
};

enum class EngineState {
  kIdle,      // started, not searching
  kThinking,  // a search is running
  kDone,      // the search ended: report() holds its best move
  kFailed,    // the engine cannot go on: error() says why; it has been stopped
};

class ChessEngine {
 public:
  virtual ~ChessEngine() = default;
  // Starts the engine when it is not running (the handshake included). False, with the
  // reason in error(), when it cannot be started.
  virtual bool start() = 0;
  // A new game follows: the engine forgets what it learnt from the last one.
  virtual void newGame() = 0;
  // Starts a search of the position reached from startFen by the moves; returns at once.
  virtual void go(const std::string& startFen, const std::vector<std::string>& moves,
                  const SearchLimits& limits) = 0;
  // Waits at most `wait` for the engine, reads what it wrote and returns the state;
  // onUpdate (may be empty) is called for each new report while it thinks.
  virtual EngineState poll(std::chrono::milliseconds wait,
                           const std::function<void(const SearchReport&)>& onUpdate) = 0;
  // The report of the running or last search.
  virtual const SearchReport& report() const = 0;
  // Asks a running search to end soon; poll then gives kDone with the best move so far.
  virtual void stop() = 0;
  // Ends the engine (quit, then its process group killed when it does not go within a
  // second). start() starts it again.
  virtual void quit() = 0;
  virtual const std::string& error() const = 0;
};

}  // namespace mdx
