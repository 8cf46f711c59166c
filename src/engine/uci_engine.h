#pragma once
// The engine the user has, run as a child process and spoken to over UCI: "uci" and
// "uciok", "setoption", "isready" and "readyok", "ucinewgame", "position fen ... moves ...",
// "go depth N" / "go movetime MS", "stop", "quit". Every wait is a poll with a time limit,
// so an engine that hangs, crashes or writes nonsense ends in kFailed with a message, and
// nothing runs while no search is asked for.

#include <chrono>
#include <string>
#include <vector>

#include "engine/child_process.h"
#include "engine/engine.h"

namespace mdx {

inline constexpr char kNoEngineMessage[] =
    "No chess engine found: install stockfish or set MARDOVEX_ENGINE";

struct EngineSettings {
  std::vector<std::string> command;  // the program and its arguments
  int threads = 1;
  // How long the engine may take to answer "uci" and "isready".
  std::chrono::milliseconds answerTime{10000};
  // A search by depth may go this long without a line from the engine.
  std::chrono::milliseconds silenceTime{60000};
  // A search by time may run this much past its time before it is stopped, and a stopped
  // search this long before its best move must come.
  std::chrono::milliseconds graceTime{1000};
};

// The engine command: MARDOVEX_ENGINE split into words (blanks separate them; quotes, single
// or double, keep blanks inside a word), or Debian's /usr/games/stockfish when it is unset
// or blank (then "stockfish" on the PATH when that file is missing).
std::vector<std::string> EngineCommand(const char* variable);

// One "info" line's search report onto report (depth, score, pv; other fields ignored).
// False when the line is no info line or says nothing of these.
bool ReadInfoLine(const std::string& line, SearchReport& report);

class UciEngine : public ChessEngine {
 public:
  explicit UciEngine(EngineSettings settings) : settings_(std::move(settings)) {}
  ~UciEngine() override { quit(); }

  bool start() override;
  void newGame() override;
  void go(const std::string& startFen, const std::vector<std::string>& moves,
          const SearchLimits& limits) override;
  EngineState poll(std::chrono::milliseconds wait,
                   const std::function<void(const SearchReport&)>& onUpdate) override;
  const SearchReport& report() const override { return report_; }
  void stop() override;
  void quit() override;
  const std::string& error() const override { return error_; }

  // The engine's name from its "id name" line.
  const std::string& name() const { return name_; }

 private:
  using Clock = std::chrono::steady_clock;
  // Reads lines until one begins with `word`, within the engine's answer time.
  bool awaitWord(const std::string& word);
  bool send(const std::string& line);
  EngineState fail(const std::string& why);

  EngineSettings settings_;
  ChildProcess child_;
  EngineState state_ = EngineState::kFailed;
  SearchReport report_;
  std::string error_;
  std::string name_;
  bool stopSent_ = false;
  int nonsense_ = 0;             // lines in a row that were no UCI
  Clock::time_point deadline_;   // a search by time: when to stop it
  Clock::time_point lastHeard_;  // when the engine last wrote a line
  bool byTime_ = false;
};

}  // namespace mdx
