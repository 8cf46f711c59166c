// The UCI engine: what its lines say, the command that starts it, and what it does with
// an engine that misbehaves (the fake engine script) or the real one.

#include "engine/uci_engine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace mdx {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

const std::string kFake = std::string(MDX_SOURCE_DIR) + "/tests/engine/fake_engine.sh";
const std::string kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A fresh report is filled for each line, so depth 0, no score and an empty line in the rows
// marked false show that a rejected line leaves the report as it was built. The row with multipv 2
// is one of these: although well formed, it must not replace the first variation's depth, score or
// moves.
TEST(UciEngine, InfoLines) {
  struct Case {
    const char* line;
    bool told;
    int depth;
    bool hasScore;
    EngineScore score;
    std::vector<std::string> pv;
  };
  const Case cases[] = {
      {"info depth 12 seldepth 17 multipv 1 score cp -35 nodes 9 pv e7e5 g1f3",
       true,
       12,
       true,
       {false, -35},
       {"e7e5", "g1f3"}},
      {"info depth 20 score mate -3 pv h2h3", true, 20, true, {true, -3}, {"h2h3"}},
      // A bound is no evaluation; its depth still counts.
      {"info depth 9 score cp 50 lowerbound nodes 1", true, 9, false, {}, {}},
      {"info string NNUE evaluation enabled", false, 0, false, {}, {}},
      {"info depth 5 multipv 2 score cp 10 pv a2a3", false, 0, false, {}, {}},
      {"info depth x score cp y pv", false, 0, false, {}, {}},
      {"bestmove e2e4", false, 0, false, {}, {}},
  };
  for (const Case& c : cases) {
    SearchReport report;
    EXPECT_EQ(ReadInfoLine(c.line, report), c.told) << c.line;
    EXPECT_EQ(report.depth, c.depth) << c.line;
    EXPECT_EQ(report.hasScore, c.hasScore) << c.line;
    EXPECT_EQ(report.score, c.score) << c.line;
    EXPECT_EQ(report.line, c.pv) << c.line;
  }
}

TEST(UciEngine, CommandWords) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(EngineCommand("/opt/engine -x 2"), (Words{"/opt/engine", "-x", "2"}));
  // Quotes group characters but do not end a word: c"d e" has no space before its quote, so it
  // joins into the single word "cd e", while the spaces inside the quotes survive.
  EXPECT_EQ(EngineCommand("  \"/my engines/sf\"  'a b' c\"d e\""),
            (Words{"/my engines/sf", "a b", "cd e"}));
  // A shell's marks are only characters: nothing here is run by a shell.
  EXPECT_EQ(EngineCommand("sf; rm -rf x"), (Words{"sf;", "rm", "-rf", "x"}));
  // Either path is accepted, and a blank command must give the same choice as a null one.
  const Words fallback = EngineCommand(nullptr);
  ASSERT_EQ(fallback.size(), 1u);
  EXPECT_TRUE(fallback[0] == "/usr/games/stockfish" || fallback[0] == "stockfish");
  EXPECT_EQ(EngineCommand(" \t"), fallback);
}

// Whether this process still has a child, running or a zombie.
bool HasChild() {
  // With WNOHANG, waitpid gives 0 for a child still running, a pid for a zombie and -1 with ECHILD
  // when there is none. Finding a zombie also reaps it, so a second call may answer differently.
  // It looks at every child of the test process, not just the engine.
  errno = 0;
  return ::waitpid(-1, nullptr, WNOHANG) != -1 || errno != ECHILD;
}

// The script is handed to /bin/sh as an argument, so it needs no execute permission. The short
// times keep the fault tests quick, and the upper bounds those tests check rest on them: raise one
// and the bounds may need raising too.
EngineSettings Fake(const std::string& mode) {
  EngineSettings settings;
  settings.command = {"/bin/sh", kFake, mode};
  settings.answerTime = milliseconds(500);
  settings.silenceTime = milliseconds(300);
  settings.graceTime = milliseconds(200);
  return settings;
}

// The count of 100 polls keeps a search that never ends from hanging the test: kThinking is then
// returned and the caller's comparison fails.
EngineState SearchToEnd(UciEngine& engine, const SearchLimits& limits) {
  engine.go(kStart, {}, limits);
  EngineState state = EngineState::kThinking;
  for (int i = 0; i < 100 && state == EngineState::kThinking; ++i)
    state = engine.poll(milliseconds(100), {});
  return state;
}

TEST(UciEngine, NoEngineAtAll) {
  UciEngine engine(EngineSettings{{"/nonexistent/engine"}});
  EXPECT_FALSE(engine.start());
  EXPECT_EQ(engine.error(), kNoEngineMessage);
  EXPECT_FALSE(HasChild());
}

TEST(UciEngine, NoAnswerToUci) {
  UciEngine engine(Fake("no-uciok"));
  const Clock::time_point began = Clock::now();
  EXPECT_FALSE(engine.start());
  EXPECT_EQ(engine.error(), "the engine did not answer \"uci\" in time");
  // 500 ms of answer time plus the second to quit makes 1500 ms, which leaves 1000 ms to spare on
  // a slow machine.
  EXPECT_LT(Clock::now() - began, milliseconds(2500)) << "answer time and a second to quit";
  EXPECT_FALSE(HasChild());
}

TEST(UciEngine, FaultsDuringASearch) {
  struct Case {
    const char* mode;
    SearchLimits limits;
    const char* error;
  };
  // The two "hang" rows run the same script mode; only the limits differ, and they decide which
  // error is expected. With a depth alone the silence is the fault, with the limit of 100 it is
  // the unheeded stop.
  const Case cases[] = {
      {"crash", {3, 0}, "the engine ended during its search"},
      {"hang", {3, 0}, "the engine stopped answering during its search"},
      {"hang", {0, 100}, "the engine did not end its search when told to stop"},
  };
  for (const Case& c : cases) {
    UciEngine engine(Fake(c.mode));
    ASSERT_TRUE(engine.start()) << c.mode << ": " << engine.error();
    EXPECT_EQ(engine.name(), std::string("Fake ") + c.mode);
    const Clock::time_point began = Clock::now();
    EXPECT_EQ(SearchToEnd(engine, c.limits), EngineState::kFailed) << c.mode;
    EXPECT_EQ(engine.error(), c.error) << c.mode;
    // The hanging engine ignores "quit": its group is killed after a second.
    EXPECT_LT(Clock::now() - began, milliseconds(3000)) << c.mode;
    // Checked while the engine object still lives, so the failure itself must have cleared the
    // process away, not the destructor.
    EXPECT_FALSE(HasChild()) << c.mode;
    // It starts again on the next use.
    EXPECT_TRUE(engine.start()) << c.mode;
  }
  // Each pass left a restarted engine running without calling quit(), so this shows that the
  // destructor ends and reaps it.
  EXPECT_FALSE(HasChild());
}

TEST(UciEngine, NonsenseAroundAProperAnswerIsPassedOver) {
  UciEngine engine(Fake("garbage"));
  ASSERT_TRUE(engine.start());
  std::vector<int> depths;
  engine.go(kStart, {}, {3, 0});
  EngineState state = EngineState::kThinking;
  // No count bounds this loop: it relies on the engine's own time limits to leave kThinking.
  while (state == EngineState::kThinking)
    state =
        engine.poll(milliseconds(500), [&](const SearchReport& r) { depths.push_back(r.depth); });
  ASSERT_EQ(state, EngineState::kDone) << engine.error();
  EXPECT_EQ(engine.report().bestMove, "e2e4");
  EXPECT_EQ(engine.report().score, (EngineScore{false, 20}));
  // One entry means the callback ran once, for the proper line, and not for the nonsense around
  // it.
  EXPECT_EQ(depths, std::vector<int>{3});
  engine.quit();
  EXPECT_FALSE(HasChild());
}

TEST(UciEngine, RealEngineSearchesAndQuits) {
  EngineSettings settings;
  settings.command = EngineCommand(nullptr);
  UciEngine engine(settings);
  ASSERT_TRUE(engine.start()) << engine.error();
  EXPECT_NE(engine.name().find("Stockfish"), std::string::npos) << engine.name();
  engine.newGame();
  // Scholar's mate stands one move away: mate in 1 for White.
  engine.go(kStart, {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6"}, {6, 0});
  EngineState state = EngineState::kThinking;
  while (state == EngineState::kThinking) state = engine.poll(milliseconds(1000), {});
  ASSERT_EQ(state, EngineState::kDone) << engine.error();
  // The queen takes on f7, guarded by the bishop on c4, so the king cannot recapture.
  EXPECT_EQ(engine.report().bestMove, "h5f7");
  EXPECT_EQ(engine.report().score, (EngineScore{true, 1}));
  // A search without bound reports as it deepens and gives its best move when stopped;
  // one look at it never waits.
  engine.go(kStart, {}, {0, 0});
  int updates = 0;
  const Clock::time_point began = Clock::now();
  while (Clock::now() - began < milliseconds(300)) {
    const Clock::time_point look = Clock::now();
    EXPECT_EQ(engine.poll(milliseconds(0), [&](const SearchReport&) { ++updates; }),
              EngineState::kThinking);
    EXPECT_LT(Clock::now() - look, milliseconds(50));
    std::this_thread::sleep_for(milliseconds(20));
  }
  EXPECT_GT(updates, 0);
  engine.stop();
  // The best move arrives some time after stop(), so polling must go on until the state changes.
  while ((state = engine.poll(milliseconds(1000), {})) == EngineState::kThinking) {
  }
  EXPECT_EQ(state, EngineState::kDone);
  EXPECT_LT(Clock::now() - began, milliseconds(1500));
  // How deep the search gets depends on the machine, so only the presence of a move is checked,
  // not which one.
  EXPECT_FALSE(engine.report().bestMove.empty());
  engine.quit();
  EXPECT_FALSE(HasChild());
}

}  // namespace
}  // namespace mdx
