// The game editor's two heavy steps on a full game (199 half-moves, 100 annotations) on an
// in-memory disk: File > Open with the board and score frame redrawn, and a goto from the
// last move to move 1 and back to the last.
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
    mdx::OpenGame(t.pc, ctx, settings, picker, kMouseFlag);
  }
  if (ctx.game.ply != mdx::kMoveCapacity) state.SkipWithError("the game was not read");
}
BENCHMARK(BM_OpenAndRedrawFullGame)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Edit > Append at the end of the game, GOTO move 1, GOTO move 100 (ply 199, the last
// move); the run ends where the editor waits for the next key. Includes the editor's entry
// (legend, frame, the last moves listed).
void BM_GotoFirstAndBackToLast(benchmark::State& state) {
  mdx::ScriptedPc t("");
  mdx::Settings settings = BenchSettings();
  mdx::GameContext ctx;
  mdx::BuildScreen(t.pc, ctx, settings);
  const mdx::GameRecord full = FullGame();
  for (auto _ : state) {
    ctx.game = full;
    ctx.editor.redisplayFlag = 1;
    t.type("G<Enter>1<Enter>G<Enter>100<Enter>");
    try {
      mdx::EditGame(t.pc, ctx, settings, kMouseFlag);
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

}  // namespace

BENCHMARK_MAIN();
