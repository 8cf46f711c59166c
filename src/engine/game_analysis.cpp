/*
 * Has an engine judge every position of a game in turn and works out what each played move lost.
 * The constructor plays the moves through once and keeps the positions; step() then gets one
 * result after another, and record() pairs each with the result before it. A game of n moves thus
 * needs n + 1 results. Scores are turned to White's point of view on arrival, so that neighbouring
 * ones can be compared.
 */
#include "engine/game_analysis.h"

#include <algorithm>

#include "rules/fen.h"

namespace mdx {

namespace {

// Puts mates and centipawns on one scale: centipawns are held within 50000 and mates start at
// 75000, so they cannot overlap.
constexpr int kMateOrder = 100000;

char FileLetter(int square) { return static_cast<char>('a' + (square - 1) % 8); }
char RankDigit(int square) { return static_cast<char>('1' + (square - 1) / 8); }

// The pair e, 4 gives 3 * 8 + 4 + 1 = 29; 0 means no such square.
int SquareOf(char file, char rank) {
  if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return 0;
  return (rank - '1') * 8 + (file - 'a') + 1;
}

int PromotionKind(char letter) {
  switch (letter) {
    case 'q':
      return kQueen;
    case 'r':
      return kRook;
    case 'b':
      return kBishop;
    case 'n':
      return kKnight;
    default:
      return -1;
  }
}

}  // namespace

std::string UciMoveText(const ChessMove& move) {
  std::string text{FileLetter(move.from), RankDigit(move.from), FileLetter(move.to),
                   RankDigit(move.to)};
  // The blank fills index 0 so that the piece constant is the index: from 53 to 61 with kQueen
  // gives "e7e8q".
  static constexpr char kLetters[] = " prnbqk";
  if (move.promotion >= kRook && move.promotion <= kQueen) text += kLetters[move.promotion];
  return text;
}

std::optional<ChessMove> ParseUciMove(const Position& position, std::string_view text) {
  if (text.size() != 4 && text.size() != 5) return std::nullopt;
  ChessMove move{SquareOf(text[0], text[1]), SquareOf(text[2], text[3]), 0};
  if (move.from == 0 || move.to == 0) return std::nullopt;
  if (text.size() == 5) {
    move.promotion = PromotionKind(text[4]);
    if (move.promotion < 0) return std::nullopt;
  }
  // The same text can be legal in one position and not in another, so the caller must pass the
  // position the move is played from.
  if (!IsLegal(position, move)) return std::nullopt;
  return move;
}

WhiteScore WhiteScoreOf(const EngineScore& score, int side) {
  WhiteScore white;
  if (!score.mate) {
    white.value = side == 0 ? score.value : -score.value;
    return white;
  }
  white.mate = true;
  // A mate value of 0 means the side to move is mated already, so it counts for the other side.
  // With Black to move, -3 becomes a White mate in 3.
  const bool moverMates = score.value > 0;
  white.whiteMates = (side == 0) == moverMates;
  white.value = score.value < 0 ? -score.value : score.value;
  return white;
}

int ScoreOrder(const WhiteScore& score) {
  if (!score.mate) return std::clamp(score.value, -kMateOrder / 2, kMateOrder / 2);
  // A shorter mate ranks higher: mate in 2 gives 99998, mate in 5 gives 99995, and Black's mates
  // are the same numbers negated.
  const int order = kMateOrder - std::min(score.value, kMateOrder / 4);
  return score.whiteMates ? order : -order;
}

GameAnalysis::GameAnalysis(ChessEngine& engine, const Position& start, std::vector<ChessMove> moves,
                           SearchLimits limits)
    : engine_(engine), moves_(std::move(moves)), startFen_(FenOf(start)), limits_(limits) {
  positions_.reserve(moves_.size() + 1);
  // Entry i is the position before move i, and the last entry is the one after the final move.
  positions_.push_back(start);
  for (const ChessMove& move : moves_) {
    Position next = positions_.back();
    PlayMove(next, move);
    positions_.push_back(next);
    uciMoves_.push_back(UciMoveText(move));
  }
}

GameAnalysis::Status GameAnalysis::failWith(const std::string& why) {
  error_ = why;
  // Counts from 1: a failure with 4 positions done is reported at 5.
  errorPly_ = positionsDone() + 1;
  searching_ = false;
  return status_ = Status::kFailed;
}

void GameAnalysis::cancel() {
  // A finished or failed analysis keeps its status.
  if (status_ != Status::kRunning) return;
  if (searching_) engine_.stop();
  searching_ = false;
  status_ = Status::kCancelled;
}

void GameAnalysis::record(Searched searched) {
  searched_.push_back(std::move(searched));
  const size_t after = searched_.size() - 1;
  // The first result has no move before it; it only serves as the "before" of the next.
  if (after == 0) return;
  const Searched& before = searched_[after - 1];
  const Searched& now = searched_[after];
  PlyAnalysis ply;
  ply.ply = static_cast<int>(after);
  ply.played = moves_[after - 1];
  ply.best = before.best;
  ply.line = before.line;
  ply.depth = before.depth;
  ply.afterPlayed = now.score;
  // Where the engine agrees, the deeper look at the move is the evaluation of both.
  ply.afterBest = ply.best == ply.played ? now.score : before.score;
  const int gain = ScoreOrder(ply.afterBest) - ScoreOrder(ply.afterPlayed);
  // For White, best +80 and played +30 lose 50; for Black, -80 and -30 give a gain of -50, negated
  // to 50 as well. A move that turns out better than the engine's choice loses 0.
  ply.loss = std::max(0, positions_[after - 1].sideToMove == 0 ? gain : -gain);
  plies_.push_back(std::move(ply));
}

// Polls the engine at most once per call, so a call ends after one wait or one result and the
// caller repeats it while the status is kRunning.
GameAnalysis::Status GameAnalysis::step(std::chrono::milliseconds wait) {
  if (status_ != Status::kRunning) return status_;
  if (!started_) {
    if (!engine_.start()) return failWith(engine_.error());
    engine_.newGame();
    started_ = true;
  }
  while (positionsDone() < positionsTotal()) {
    const size_t index = searched_.size();
    const Position& position = positions_[index];
    // A game over on the board needs no engine.
    if (const Outcome outcome = OutcomeOf(position); outcome != Outcome::kNone) {
      Searched over;
      // Checkmate is a mate in 0 against the side to move; the other outcomes score 0.
      over.score = outcome == Outcome::kCheckmate ? WhiteScoreOf({true, 0}, position.sideToMove)
                                                  : WhiteScore{};
      record(std::move(over));
      continue;
    }
    // The flag outlives the call, so coming back while the engine thinks does not start a second
    // search.
    if (!searching_) {
      engine_.go(
          startFen_,
          std::vector<std::string>(uciMoves_.begin(), uciMoves_.begin() + static_cast<long>(index)),
          limits_);
      searching_ = true;
    }
    switch (engine_.poll(wait, {})) {
      case EngineState::kThinking:
      case EngineState::kIdle:
        return status_;
      case EngineState::kFailed:
        return failWith(engine_.error());
      case EngineState::kDone:
        break;
    }
    searching_ = false;
    const SearchReport& report = engine_.report();
    const std::optional<ChessMove> best = ParseUciMove(position, report.bestMove);
    if (!best)
      return failWith("the engine's best move \"" + report.bestMove.substr(0, 20) +
                      "\" is not a legal move");
    if (!report.hasScore) return failWith("the engine gave no evaluation");
    Searched searched;
    searched.score = WhiteScoreOf(report.score, position.sideToMove);
    searched.best = *best;
    searched.depth = report.depth;
    // The line as far as its moves are legal; it starts with the best move.
    Position along = position;
    // Each move is read in the position its predecessors lead to, so the line is played out on a
    // copy.
    for (const std::string& text : report.line) {
      const std::optional<ChessMove> move = ParseUciMove(along, text);
      if (!move) break;
      searched.line.push_back(*move);
      PlayMove(along, *move);
    }
    // Keeps the rule that a stored line is not empty and begins with the best move.
    if (searched.line.empty() || !(searched.line[0] == *best)) searched.line = {*best};
    record(std::move(searched));
    // Returns even after the last position; the next call finds none left and gives kDone.
    return status_;
  }
  return status_ = Status::kDone;
}

}  // namespace mdx
