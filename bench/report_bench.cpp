// The two move listings of a full game (199 half-moves, 100 annotations of which 50 are
// boards) written to a report file on an in-memory disk, beside File > Open with the
// board and score frame redrawn of the same game in the same run; and the score sheet
// printed for a printer of today: the job made and laid out as PDF pages, or as text.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "game/annotation.h"
#include "game/game_file.h"
#include "printout/printout.h"
#ifdef MDX_BENCH_PDF
#include "printout/pdf/pdf_pages.h"
#endif
#include "report/listings.h"
#include "report/report_source.h"
#include "report/report_writer.h"
#include "shell/game_file_screens.h"
#include "shell/screen_build.h"
#include "ui/backend/headless/scripted_pc.h"

namespace {

constexpr int kHalfMoves = mdx::kMoveCapacity - 1;

// Knights out and back, then "Stop"; every other annotation a board.
mdx::GameRecord FullGame() {
  static const std::array<const char*, 4> kCycle = {"Nf3", "Nf6", "Ng1", "Ng8"};
  mdx::GameRecord game;
  for (int i = 1; i <= 8; ++i) game.headings[i] = "Heading " + std::to_string(i);
  game.headings[6] = "White";
  game.ownerName = "Owner";
  for (int i = 1; i <= kHalfMoves; ++i) game.moves[i] = kCycle[static_cast<size_t>((i - 1) % 4)];
  game.moves[mdx::kMoveCapacity] = "Stop";
  game.moveCount = mdx::kMoveCapacity;
  for (int i = 1; i <= mdx::kAnnotationCapacity; ++i) {
    const std::string text =
        i % 2 == 0 ? mdx::BoardAnnotation(mdx::StartPositionBoard()) : "A note on this move";
    game.annotations[i] = mdx::AnnotationPrefix(2 * i - 1) + text;
  }
  game.annotationCount = mdx::kAnnotationCapacity;
  game.annotationPointer = mdx::kAnnotationCapacity + 1;
  game.ply = mdx::kMoveCapacity;
  return game;
}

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
  mdx::PickerMemory picker;
  mdx::BuildScreen(t.pc, ctx, settings);
  picker.skipPicker = 1;
  for (auto _ : state) {
    ctx.gameName = "FULL----";
    mdx::OpenGame(mdx::Ui{t.pc, 2, settings.displayMode}, ctx, settings, picker);
  }
  if (ctx.game.ply != mdx::kMoveCapacity) state.SkipWithError("the game was not read");
}
BENCHMARK(BM_OpenAndRedrawFullGame)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The full game in memory with its screen built, ready for a report.
struct ReportBench {
  ReportBench() {
    mdx::BuildScreen(t.pc, ctx, settings);
    ctx.game = FullGame();
  }
  mdx::ScriptedPc t{""};
  mdx::Settings settings = BenchSettings();
  mdx::GameContext ctx;
  mdx::ReportSource session = mdx::ReportSourceOf(ctx, settings, 2);
};

// One listing into "/work/FULL----.PRT": open, write, close (the file replaced).
template <void (*Listing)(mdx::ReportWriter&, mdx::ReportSource&)>
void BM_Listing(benchmark::State& state) {
  ReportBench bench;
  mdx::ScriptedPc& t = bench.t;
  mdx::ReportSource& session = bench.session;
  for (auto _ : state) {
    t.pc.channels().open(1, "FULL----.PRT", mdx::OpenMode::Output);
    mdx::ReportWriter out(t.pc, 1);
    Listing(out, session);
  }
  if (t.fs().fileSize("/work/FULL----.PRT") < 10000) state.SkipWithError("the report is short");
}
BENCHMARK(BM_Listing<mdx::GameText>)
    ->Name("BM_GameTextToFile")
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Listing<mdx::ScoreSheet>)
    ->Name("BM_ScoreSheetToFile")
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The job in the format, as the program's RenderJob makes it; PDF by the module's code.
std::string Rendered(const std::string& job, mdx::PrintFormat format) {
#ifdef MDX_BENCH_PDF
  if (format == mdx::PrintFormat::Pdf) return mdx::PdfPages(job, mdx::PaperOfTheSystem());
#endif
  return mdx::RenderJob(job, format);
}

// The score sheet's printer job (made once) in the format: what Print > Scoresheet >
// Printer does to the job before it leaves for the spooler.
void BM_ScoreSheetRendered(benchmark::State& state) {
  const auto format = static_cast<mdx::PrintFormat>(state.range(0));
  ReportBench bench;
  mdx::ScriptedPc& t = bench.t;
  mdx::ReportSource& session = bench.session;
  t.pc.channels().open(3, "LPT1:", mdx::OpenMode::Output);
  mdx::ReportWriter out(t.pc, 3);
  mdx::ScoreSheet(out, session);
  t.pc.printer().flush();
  const std::string job = t.printed();
  size_t bytes = 0;
  for (auto _ : state) bytes = Rendered(job, format).size();
  if (bytes < 10000) state.SkipWithError("the job is short");
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ScoreSheetRendered)
    ->ArgName("format")
    ->Arg(static_cast<int>(mdx::PrintFormat::Raw))
    ->Arg(static_cast<int>(mdx::PrintFormat::Text))
    ->Arg(static_cast<int>(mdx::PrintFormat::Pdf))
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
