// A game judged ply by ply, against a scripted engine: which positions are searched, how
// two searches make one ply's verdict, and what a failure or a cancel keeps.

#include "engine/game_analysis.h"

#include <gtest/gtest.h>

#include <map>

#include "rules/fen.h"

namespace mdx {
namespace {

using std::chrono::milliseconds;

// Answers each position, known by the number of moves from the start, as scripted.
class ScriptedEngine : public ChessEngine {
 public:
  // The score is from the side to move's view: a mate flag, then the value or the number of moves
  // to mate.
  struct Answer {
    EngineScore score;
    std::vector<std::string> line;  // the first is the best move
  };
  // A position without an entry makes at() throw, so an unexpected search cannot pass unnoticed.
  std::map<size_t, Answer> answers;
  std::vector<size_t> searched;  // the positions asked for, in order
  std::string startFen;

  bool start() override { return true; }
  void newGame() override {}
  // The search is complete when this returns; the report is ready before the first poll. The line
  // needs at least one move, since its first is also reported as the best move.
  void go(const std::string& fen, const std::vector<std::string>& moves,
          const SearchLimits&) override {
    startFen = fen;
    searched.push_back(moves.size());
    const Answer& answer = answers.at(moves.size());
    report_ = {7, true, answer.score, answer.line, answer.line.at(0)};
  }
  EngineState poll(milliseconds, const std::function<void(const SearchReport&)>&) override {
    return EngineState::kDone;
  }
  const SearchReport& report() const override { return report_; }
  void stop() override {}
  void quit() override {}
  const std::string& error() const override { return error_; }

 private:
  SearchReport report_;
  std::string error_;
};

Position Start() {
  Board board;
  SetStartPosition(board);
  return PositionOfBoard(board);
}

// Each text is read in the position left by the moves before it, so the list has to be a legal
// game from the start.
std::vector<ChessMove> Moves(std::initializer_list<const char*> texts) {
  Position position = Start();
  std::vector<ChessMove> moves;
  for (const char* text : texts) {
    const std::optional<ChessMove> move = ParseUciMove(position, text);
    EXPECT_TRUE(move) << text;
    moves.push_back(*move);
    PlayMove(position, *move);
  }
  return moves;
}

// The limit of 100 steps turns an analysis that never finishes into a failed status check instead
// of a hanging test.
GameAnalysis::Status RunToEnd(GameAnalysis& analysis) {
  GameAnalysis::Status status = GameAnalysis::Status::kRunning;
  for (int i = 0; i < 100 && status == GameAnalysis::Status::kRunning; ++i)
    status = analysis.step(milliseconds(0));
  return status;
}

TEST(GameAnalysis, UciMoves) {
  Position position = Start();
  EXPECT_FALSE(ParseUciMove(position, "e2e5"));
  EXPECT_FALSE(ParseUciMove(position, "e7e5")) << "not the side to move";
  EXPECT_FALSE(ParseUciMove(position, "e2e4q"));
  EXPECT_FALSE(ParseUciMove(position, "(none)"));
  // White can promote on b8 and castle on the king's side, so one position serves both special
  // moves. Castling is written as the king's own two-square step.
  const FenRead castle = ParseFen("4k3/1P6/8/8/8/8/8/4K2R w K - 0 1");
  const std::optional<ChessMove> promotion = ParseUciMove(*castle.position, "b7b8n");
  ASSERT_TRUE(promotion);
  EXPECT_EQ(promotion->promotion, kKnight);
  EXPECT_EQ(UciMoveText(*promotion), "b7b8n");
  const std::optional<ChessMove> castling = ParseUciMove(*castle.position, "e1g1");
  ASSERT_TRUE(castling);
  EXPECT_EQ(UciMoveText(*castling), "e1g1");
}

// Two plies need three searches, one before each move and one after the last. For ply 2 the search
// of position 1 gives White +25 with the best reply, and position 2 gives +180 after the move
// played. Black is worse off by 180 - 25 = 155.
TEST(GameAnalysis, TwoSearchesJudgeAPly) {
  ScriptedEngine engine;
  engine.answers[0] = {{false, 30}, {"e2e4", "e7e5"}};
  engine.answers[1] = {{false, -25}, {"e7e5", "g1f3"}};  // Black to move: White +25
  engine.answers[2] = {{false, 180}, {"g1f3"}};
  GameAnalysis analysis(engine, Start(), Moves({"e2e4", "a7a6"}), {5, 0});
  ASSERT_EQ(RunToEnd(analysis), GameAnalysis::Status::kDone);
  EXPECT_EQ(engine.searched, (std::vector<size_t>{0, 1, 2}));
  EXPECT_EQ(engine.startFen, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  ASSERT_EQ(analysis.plies().size(), 2u);
  const PlyAnalysis& first = analysis.plies()[0];
  // The engine's own move: both evaluations are the deeper look after it.
  EXPECT_EQ(first.afterBest, (WhiteScore{false, false, 25}));
  EXPECT_EQ(first.afterPlayed, first.afterBest);
  EXPECT_EQ(first.loss, 0);
  const PlyAnalysis& second = analysis.plies()[1];
  EXPECT_EQ(second.ply, 2);
  EXPECT_EQ(second.afterBest, (WhiteScore{false, false, 25}));
  EXPECT_EQ(second.afterPlayed, (WhiteScore{false, false, 180}));
  EXPECT_EQ(second.loss, 155) << "counted for Black, who moved";
  const std::vector<ChessMove> played = Moves({"e2e4", "e7e5", "g1f3"});
  EXPECT_EQ(second.line, (std::vector<ChessMove>{played[1], played[2]}));
  EXPECT_EQ(second.depth, 7);
}

// Four plies make five positions, but the last is checkmate and gets no search; no answer is
// scripted for it. Its score is set directly as a mate in 0 for Black. At ply 3 White goes from
// +50 to being mated in 1, which must weigh more than an ordinary loss of evaluation.
TEST(GameAnalysis, MateOnTheBoardIsNotAskedAndMissingItCountsAsLost) {
  ScriptedEngine engine;
  engine.answers[0] = {{false, 30}, {"e2e4"}};
  engine.answers[1] = {{false, 0}, {"e7e5"}};
  engine.answers[2] = {{false, 50}, {"e2e4"}};  // White +50
  engine.answers[3] = {{true, 1}, {"d8h4"}};    // Black mates in 1
  GameAnalysis analysis(engine, Start(), Moves({"f2f3", "e7e5", "g2g4", "d8h4"}), {5, 0});
  ASSERT_EQ(RunToEnd(analysis), GameAnalysis::Status::kDone);
  EXPECT_EQ(engine.searched, (std::vector<size_t>{0, 1, 2, 3}));
  ASSERT_EQ(analysis.plies().size(), 4u);
  // The flags read mate, then whether White is the one mating, then the number of moves.
  EXPECT_EQ(analysis.plies()[2].afterPlayed, (WhiteScore{true, false, 1}));
  EXPECT_GT(analysis.plies()[2].loss, 10000);
  EXPECT_EQ(analysis.plies()[3].afterPlayed, (WhiteScore{true, false, 0}));
  EXPECT_EQ(analysis.plies()[3].loss, 0);
  // A mate for White ranks above any plain score used here, and a quicker one ranks higher. For
  // Black's mates the order is mirrored, so a mate already on the board is the lowest.
  EXPECT_GT(ScoreOrder({true, true, 5}), ScoreOrder({false, false, 20000}));
  EXPECT_GT(ScoreOrder({true, true, 1}), ScoreOrder({true, true, 5}));
  EXPECT_LT(ScoreOrder({true, false, 0}), ScoreOrder({true, false, 3}));
}

// The bad answer comes from the third search, which would have completed the verdict on ply 2.
// That ply is therefore lost as well, and ply 1 alone remains, while the error names ply 3, the
// move to be made from the searched position.
TEST(GameAnalysis, AnIllegalBestMoveEndsItKeepingThePliesDone) {
  ScriptedEngine engine;
  engine.answers[0] = {{false, 30}, {"e2e4"}};
  engine.answers[1] = {{false, -30}, {"e7e5"}};
  engine.answers[2] = {{false, 30}, {"e2e4"}};  // the pawn stands on e4 already
  GameAnalysis analysis(engine, Start(), Moves({"e2e4", "e7e5", "g1f3"}), {5, 0});
  ASSERT_EQ(RunToEnd(analysis), GameAnalysis::Status::kFailed);
  EXPECT_EQ(analysis.error(), "the engine's best move \"e2e4\" is not a legal move");
  EXPECT_EQ(analysis.errorPly(), 3);
  EXPECT_EQ(analysis.plies().size(), 1u);
}

TEST(GameAnalysis, CancelKeepsWhatWasDone) {
  ScriptedEngine engine;
  engine.answers[0] = {{false, 30}, {"e2e4"}};
  engine.answers[1] = {{false, -30}, {"e7e5"}};
  GameAnalysis analysis(engine, Start(), Moves({"e2e4", "e7e5", "g1f3"}), {5, 0});
  // Each step finishes one search here, because the scripted engine is done at the first poll. Two
  // steps cover positions 0 and 1, just enough to judge ply 1.
  analysis.step(milliseconds(0));
  analysis.step(milliseconds(0));
  analysis.cancel();
  // The step after a cancel reports it and starts no further search, so the engine has still seen
  // two of the four positions.
  EXPECT_EQ(analysis.step(milliseconds(0)), GameAnalysis::Status::kCancelled);
  EXPECT_EQ(analysis.positionsDone(), 2);
  EXPECT_EQ(analysis.positionsTotal(), 4);
  EXPECT_EQ(analysis.plies().size(), 1u);
  EXPECT_EQ(engine.searched.size(), 2u);
}

}  // namespace
}  // namespace mdx
