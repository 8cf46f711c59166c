// RedrawBoard of the start position in the graphics modes, headless: 64 squares with their
// piece images drawn into the pixels (and, in CGA, each square flood-filled).
#include <benchmark/benchmark.h>

#include <string>

#include "display/board_drawing.h"
#include "display/display_mode.h"
#include "game/session.h"
#include "rules/board.h"
#include "ui/backend/headless/scripted_pc.h"

namespace {

void RedrawStartPosition(benchmark::State& state, const char* mode) {
  auto t = mdx::MakeScriptedPc("");
  t->backend.showGraphics();
  mdx::Settings settings;
  settings.displayMode = std::string(mode) == "CGA" ? mdx::DisplayMode::Cga : mdx::DisplayMode::Ega;
  settings.palette = {0, 4, 1, 63, 0, 3, 6};
  mdx::SetDisplayMode(t->pc, settings);
  mdx::DrawBoardLabels(t->pc, 0);
  mdx::DrawEmptyBoard(t->pc, settings);
  mdx::Board board;
  mdx::SetStartPosition(board);
  for (auto _ : state) {
    mdx::RedrawBoard(t->pc, settings, board, 0);
    benchmark::DoNotOptimize(t->pc.graphics().pixels().data());
  }
}

void BM_RedrawBoardEga(benchmark::State& state) { RedrawStartPosition(state, "EGA"); }
void BM_RedrawBoardCga(benchmark::State& state) { RedrawStartPosition(state, "CGA"); }

BENCHMARK(BM_RedrawBoardEga)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_RedrawBoardCga)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
