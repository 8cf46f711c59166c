#include "editor/engine_keys.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "analyse/game_line.h"
#include "analyse/verdicts.h"
#include "display/screen_layout.h"
#include "engine/game_analysis.h"
#include "engine/uci_engine.h"
#include "rules/fen.h"
#include "ui/input.h"

namespace mdx {

namespace {

// How long one look at the engine may wait before the keyboard is looked at again.
constexpr std::chrono::milliseconds kLookTime{50};
// F4's search: deep enough to go on until a key stops it, yet an end the engine reports
// with its best move (a search without a bound would leave a finished engine silent).
constexpr int kThoughtDepth = 99;

// A message line cut to the 80 columns of the screen.
std::string Fitted(const std::string& text) { return text.size() > 79 ? text.substr(0, 79) : text; }

void ShowLines(const Ui& ui, const std::vector<std::string>& lines) {
  ClearMessageArea(ui);
  for (const std::string& line : lines) ui.pc.screen().printLine(Fitted(line));
  ui.pc.present();
}

// "1 annotation", "2 annotations".
std::string Counted(size_t count, const std::string& what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// A notice in the message area, kept until a key is pressed.
void Notice(const Ui& ui, const std::string& text) {
  ClearMessageArea(ui);
  ui.pc.screen().printLine(Fitted(text));
  PAUSE2(ui.withoutMouse());
}

// The running engine, started now when it is not: null (after the notice) when it cannot be.
ChessEngine* RunningEngine(const Ui& ui, EditorEngine& holder) {
  if (!holder.engine) {
    EngineSettings settings;
    settings.command = EngineCommand(std::getenv("MARDOVEX_ENGINE"));
    holder.engine = std::make_unique<UciEngine>(std::move(settings));
  }
  if (!holder.engine->start()) {
    Notice(ui, holder.engine->error());
    return nullptr;
  }
  return holder.engine.get();
}

// The game's moves up to the position on the board; false (after the notice) when the
// rules of chess do not reach it.
bool LineToBoard(const Ui& ui, const GameContext& ctx, GameLine& line) {
  line = LineOfGame(ctx.game);
  const size_t played = static_cast<size_t>(std::max(ctx.game.ply - 1, 0));
  if (line.moves.size() < played) {
    Notice(ui, "Ply " + std::to_string(line.stopPly) + ": " + line.stopReason);
    return false;
  }
  line.moves.resize(played);
  return true;
}

// The engine's report as message lines: its evaluation from White's side, its depth and
// its line in the notation.
std::vector<std::string> ReportLines(const SearchReport& report, const Position& position, int ply,
                                     const Settings& settings, bool done) {
  std::string head = "Engine: depth " + std::to_string(report.depth);
  if (report.hasScore) head += "  " + ScoreText(WhiteScoreOf(report.score, position.sideToMove));
  std::vector<ChessMove> moves;
  Position at = position;
  for (const std::string& text : report.line) {
    const std::optional<ChessMove> move = ParseUciMove(at, text);
    if (!move) break;
    moves.push_back(*move);
    PlayMove(at, *move);
  }
  std::string line;
  for (const std::string& move : LineInNotation(position, moves, ply, settings.translation))
    line += (line.empty() ? "" : " ") + move;
  return {head, "Line: " + line,
          done ? "The engine has finished; press any key" : "Press any key to stop the engine"};
}

}  // namespace

void ShowEngineThoughts(const Ui& ui, const GameContext& ctx, const Settings& settings,
                        EditorEngine& holder) {
  GameLine line;
  if (!LineToBoard(ui, ctx, line)) return;
  ChessEngine* engine = RunningEngine(ui, holder);
  if (engine == nullptr) return;
  Position position = line.start;
  std::vector<std::string> uciMoves;
  for (const ChessMove& move : line.moves) {
    uciMoves.push_back(UciMoveText(move));
    PlayMove(position, move);
  }
  const int ply = std::max(ctx.game.ply, 1);
  // The screen follows the engine's latest report once a look, however many came.
  bool updated = false;
  const auto noteUpdate = [&](const SearchReport&) { updated = true; };
  engine->newGame();
  engine->go(FenOf(line.start), uciMoves, SearchLimits{kThoughtDepth, 0});
  ShowLines(ui, {"Engine: thinking", "", "Press any key to stop the engine"});
  for (;;) {
    const EngineState state = engine->poll(kLookTime, noteUpdate);
    if (state == EngineState::kFailed) {
      Notice(ui, "The chess engine failed: " + engine->error());
      return;
    }
    if (state == EngineState::kDone) {
      ShowLines(ui, ReportLines(engine->report(), position, ply, settings, true));
      WaitKey(ui.pc);
      return;
    }
    if (updated) ShowLines(ui, ReportLines(engine->report(), position, ply, settings, false));
    updated = false;
    ui.pc.lookInput();
    // A key script's next key comes now or never: when it has run out, the wait says so.
    if (!ui.pc.inputPending() && !ui.pc.backend().liveInput()) ui.pc.waitInput();
    if (ReadKey(ui.pc)) break;
  }
  engine->stop();
  while (engine->poll(kLookTime, {}) == EngineState::kThinking) {
  }
}

void AnalyseGameInEditor(const Ui& ui, GameContext& ctx, const Settings& settings,
                         EditorEngine& holder) {
  const GameLine line = LineOfGame(ctx.game);
  ChessEngine* engine = RunningEngine(ui, holder);
  if (engine == nullptr) return;
  engine->newGame();
  GameAnalysis analysis(*engine, line.start, line.moves, SearchLimits{kDefaultAnalysisDepth, 0});
  bool stopped = false;
  while (analysis.status() == GameAnalysis::Status::kRunning) {
    ShowLines(ui, {"Analysing this game: position " + std::to_string(analysis.positionsDone() + 1) +
                       " of " + std::to_string(analysis.positionsTotal()),
                   "Escape stops the analysis, keeping what was done"});
    analysis.step(kLookTime);
    // Escape stops; any other key stays for what comes after the analysis.
    ui.pc.lookInput();
    const KeyEvent* next = ui.pc.keyboard().peek();
    if (next != nullptr && next->character == kCharEscape) {
      ui.pc.keyboard().pop();
      stopped = true;
      analysis.cancel();
    }
  }
  ui.pc.discardTypeAhead();
  std::vector<Verdict> verdicts;
  for (const PlyAnalysis& ply : analysis.plies()) {
    const std::vector<std::string> shown =
        ShownLine(analysis.positionBefore(ply.ply), ply, settings.translation);
    if (auto found = VerdictOnPly(line, ply, kDefaultThreshold, shown))
      verdicts.push_back(std::move(*found));
  }
  const int added = AddVerdicts(ctx.game, std::move(verdicts));
  std::string result = "Analysis " + std::string(stopped ? "stopped" : "done") + ": " +
                       Counted(analysis.plies().size(), "half-move") + " judged, " +
                       Counted(static_cast<size_t>(added), "annotation") + " added";
  if (analysis.status() == GameAnalysis::Status::kFailed)
    result = "The chess engine failed at ply " + std::to_string(analysis.errorPly()) + ": " +
             analysis.error() + "; " + Counted(static_cast<size_t>(added), "annotation") + " added";
  else if (!stopped && line.stopPly != 0)
    result += "; ply " + std::to_string(line.stopPly) + ": " + line.stopReason;
  Notice(ui, result);
}

}  // namespace mdx
