// The game editor's two heavy steps on a full game (199 half-moves, 100 annotations) on an
// in-memory disk: File > Open with the board and score frame redrawn, and a goto from the
// last move to move 1 and back to the last; and stepping through 100 plies with and
// without an annotation at each.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "editor/edit_game.h"
#include "game/annotation.h"
#include "game/game_file.h"
#include "game/session.h"
#include "shell/game_file_screens.h"
#include "shell/screen_build.h"
#include "ui/backend/headless/scripted_pc.h"
#include "ui/pc/error.h"

namespace {

constexpr int kHalfMoves = mdx::kMoveCapacity - 1;

// Knights out and back, 199 half-moves, then "Stop"; the game stands at its end, where
// White's knight is back on g1 and Black's on f6 (199 = 49 x 4 + 3).
mdx::GameRecord FullGame() {
  static const std::array<const char*, 4> kCycle = {"Nf3", "Nf6", "Ng1", "Ng8"};
  mdx::GameRecord game;
  for (int i = 1; i <= 8; ++i) game.headings[i] = "Heading " + std::to_string(i);
  game.ownerName = "Owner";
  for (int i = 1; i <= kHalfMoves; ++i) game.moves[i] = kCycle[static_cast<size_t>((i - 1) % 4)];
  game.moves[mdx::kMoveCapacity] = "Stop";
  game.moveCount = mdx::kMoveCapacity;
  for (int i = 1; i <= mdx::kAnnotationCapacity; ++i)
    game.annotations[i] = mdx::AnnotationPrefix(2 * i - 1) + "A note on this move";
  game.annotationCount = mdx::kAnnotationCapacity;
  game.annotationPointer = mdx::kAnnotationCapacity + 1;
  game.ply = mdx::kMoveCapacity;
  game.board[63] = '0';  // g8
  game.board[46] = '9';  // f6
  return game;
}

constexpr int kMouseFlag = 2;

mdx::Settings BenchSettings() {
  mdx::Settings settings;
  settings.gameDirectory = "./";
  settings.displayMode = mdx::DisplayMode::Monochrome;
  settings.translation = "None";
  return settings;
}

void BM_OpenAndRedrawFullGame(benchmark::State& state) {
  mdx::ScriptedPc t("");
  t.fs().replaceFile("/work/FULL----.GAM", mdx::FormatGameFile(FullGame()));
  mdx::Settings settings = BenchSettings();
  mdx::GameContext ctx;
  mdx::BuildScreen(t.pc, ctx, settings);
  mdx::PickerMemory picker;
  picker.skipPicker = 1;  // the current name, no picker
  for (auto _ : state) {
    ctx.gameName = "FULL----";
    mdx::OpenGame(mdx::Ui{t.pc, kMouseFlag, settings.displayMode}, ctx, settings, picker);
  }
  if (ctx.game.ply != mdx::kMoveCapacity) state.SkipWithError("the game was not read");
}
BENCHMARK(BM_OpenAndRedrawFullGame)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Edit > Append at the end of the game, GOTO move 1, GOTO move 100 (ply 199, the last
// move); the run ends where the editor waits for the next key. Includes the editor's entry
// (legend, frame, the last moves listed) and the 100 annotations (at plies 1, 3, ... 199),
// each shown on the way and passed with q.
void BM_GotoFirstAndBackToLast(benchmark::State& state) {
  mdx::ScriptedPc t("");
  mdx::Settings settings = BenchSettings();
  mdx::GameContext ctx;
  mdx::BuildScreen(t.pc, ctx, settings);
  const mdx::GameRecord full = FullGame();
  for (auto _ : state) {
    ctx.game = full;
    ctx.editor.redisplayFlag = 1;
    std::string keys = "G<Enter>1<Enter>qG<Enter>100<Enter>";
    for (int i = 2; i <= mdx::kAnnotationCapacity; ++i) keys += "q";
    t.type(keys);
    try {
      mdx::EditGame(mdx::Ui{t.pc, kMouseFlag, settings.displayMode}, ctx, settings);
    } catch (const mdx::InputExhausted&) {
    }
    if (ctx.game.ply != kHalfMoves) {
      state.SkipWithError(("the goto stopped at ply " + std::to_string(ctx.game.ply)).c_str());
      break;
    }
  }
}
BENCHMARK(BM_GotoFirstAndBackToLast)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Edit > Game through 100 plies with Enter at each, in a game with an annotation at every
// ply (each shown and passed with q) and in the same game without them.
mdx::GameRecord HundredPlies(bool annotated) {
  mdx::GameRecord game = FullGame();
  for (int i = 101; i < mdx::kMoveCapacity; ++i) game.moves[static_cast<size_t>(i)].clear();
  game.moves[101] = "Stop";
  game.moveCount = 101;
  for (auto& annotation : game.annotations) annotation.clear();
  game.annotationCount = annotated ? 100 : 0;
  for (int i = 1; i <= game.annotationCount; ++i)
    game.annotations[static_cast<size_t>(i)] =
        mdx::AnnotationPrefix(i) + "A note of some length on the move about to be made";
  return game;
}

void StepThroughHundredPlies(benchmark::State& state, bool annotated) {
  mdx::ScriptedPc t("");
  mdx::Settings settings = BenchSettings();
  mdx::GameContext ctx;
  mdx::BuildScreen(t.pc, ctx, settings);
  const mdx::GameRecord game = HundredPlies(annotated);
  std::string keys;
  for (int i = 0; i < 100; ++i) keys += annotated ? "q<Enter>" : "<Enter>";
  for (auto _ : state) {
    ctx.game = game;
    t.type(keys);
    try {
      mdx::ResetToInitialPositionOnScreen(t.pc, ctx, settings);
      mdx::EditGame(mdx::Ui{t.pc, kMouseFlag, settings.displayMode}, ctx, settings);
    } catch (const mdx::InputExhausted&) {
    }
    if (ctx.game.ply != 101) {
      state.SkipWithError(("the steps stopped at ply " + std::to_string(ctx.game.ply)).c_str());
      break;
    }
  }
}
void BM_StepThroughAnnotatedGame(benchmark::State& state) { StepThroughHundredPlies(state, true); }
void BM_StepThroughPlainGame(benchmark::State& state) { StepThroughHundredPlies(state, false); }
BENCHMARK(BM_StepThroughAnnotatedGame)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepThroughPlainGame)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
