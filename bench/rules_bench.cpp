// ProcessMove + ApplyMove over every half-move of pgn-extract's eco.pgn, typed in each of
// the five notations, beside the whole-process time of `pgn-extract -Wlalg` on the same file.
// Figures are the medians of five repetitions; half-moves per second are items_per_second.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "../tests/rules/pgn_extract_data.h"
#include "rules/board.h"
#include "rules/process_move.h"

namespace {

using mdx::Board;
using mdx::testing::EcoLine;

// The file is loaded on the first call and kept for the whole run. Without pgn-extract the list is
// empty, and both benchmarks test for that before they time anything.
const std::vector<EcoLine>& Lines() {
  static const std::vector<EcoLine> lines =
      mdx::testing::PgnExtractAvailable() ? mdx::testing::LoadEcoLines() : std::vector<EcoLine>{};
  return lines;
}

// Every line's half-moves typed in one notation: "Computer algebraic" is pgn-extract's long
// algebraic, "English algebraic" its SAN; the others are what the rules write as that
// translation of the SAN text.
const std::vector<std::vector<std::string>>& Typed(std::string_view notation) {
  // One entry per notation, searched in order. A returned reference holds only until another
  // notation is added, because growth can move the entries, so callers should copy the games at
  // once, as BM_Replay does.
  static std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>> cache;
  for (const auto& [name, games] : cache)
    if (name == notation) return games;
  std::vector<std::vector<std::string>> games;
  for (const EcoLine& line : Lines()) {
    Board board;
    mdx::SetStartPosition(board);
    std::vector<std::string> texts;
    for (size_t i = 0; i < line.san.size(); ++i) {
      // Plies count from 1, so i = 0 is ply 1, White's first move.
      const int ply = static_cast<int>(i) + 1;
      std::string text = notation == mdx::kComputerAlgebraic ? line.lalg[i] : line.san[i];
      // The other two notations are already in the loaded data and need no translation.
      if (notation == mdx::kLongAlgebraic || notation == mdx::kEnglishDescriptive ||
          notation == mdx::kInternationalNumeric) {
        // ProcessMove rewrites text in place as the translation. It works on a copy of the board,
        // so the real one is still at the position before this half-move.
        Board scratch = board;
        mdx::ProcessMove(scratch, text, ply, notation, nullptr);
      }
      texts.push_back(text);
      // The line always advances by its SAN, whatever the notation, so each text is translated
      // from the right position. The copy is needed because ProcessMove takes a writable string.
      std::string san = line.san[i];
      const mdx::MoveState move = mdx::ProcessMove(board, san, ply, mdx::kNone, nullptr);
      if (move.ok()) mdx::ApplyMove(board, move);
    }
    games.push_back(std::move(texts));
  }
  cache.emplace_back(std::string(notation), std::move(games));
  return cache.back().second;
}

void BM_Replay(benchmark::State& state, std::string_view notation) {
  if (Lines().empty()) {
    state.SkipWithError("pgn-extract is not installed");
    return;
  }
  // Typing out and copying the games happens before the timed loop. The copy also keeps the cached
  // texts out of reach of ProcessMove.
  std::vector<std::vector<std::string>> games = Typed(notation);
  Board start;
  mdx::SetStartPosition(start);
  long halfMoves = 0, refused = 0;
  for (auto _ : state) {
    for (auto& game : games) {
      Board board = start;
      for (size_t i = 0; i < game.size(); ++i) {
        const mdx::MoveState move =
            mdx::ProcessMove(board, game[i], static_cast<int>(i) + 1, mdx::kNone, nullptr);
        if (move.ok())
          mdx::ApplyMove(board, move);
        else
          ++refused;
      }
      // Refused half-moves count too, and the total runs over all iterations: 3 passes over 1000
      // half-moves give 3000 items.
      halfMoves += static_cast<long>(game.size());
      benchmark::DoNotOptimize(board);
    }
  }
  // A single refusal turns the run into an error, since a replay that left moves out would give a
  // misleading speed.
  if (refused > 0) state.SkipWithError("a half-move was refused");
  state.SetItemsProcessed(halfMoves);
}

void BM_PgnExtractLongAlgebraic(benchmark::State& state) {
  if (Lines().empty()) {
    state.SkipWithError("pgn-extract is not installed");
    return;
  }
  // Typed keeps one text per SAN move, so this equals the half-moves of one replay pass and the
  // two rates can be compared.
  long perRun = 0;
  for (const EcoLine& line : Lines()) perRun += static_cast<long>(line.san.size());
  const std::string command = std::string(mdx::testing::kPgnExtract) + " -s -Wlalg -o /dev/null " +
                              mdx::testing::kEcoPgn + " 2>/dev/null";
  long halfMoves = 0;
  for (auto _ : state) {
    // The time covers the shell and the start of the process as well as the conversion.
    if (std::system(command.c_str()) != 0) state.SkipWithError("pgn-extract failed");
    halfMoves += perRun;
  }
  state.SetItemsProcessed(halfMoves);
}

void Register() {
  for (std::string_view notation :
       {mdx::kLongAlgebraic, mdx::kEnglishAlgebraic, mdx::kComputerAlgebraic,
        mdx::kEnglishDescriptive, mdx::kInternationalNumeric}) {
    benchmark::RegisterBenchmark(("ProcessMove/" + std::string(notation)).c_str(), BM_Replay,
                                 notation)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  }
  // Real time is used because the work is done in a child process, which this process's own CPU
  // time would miss.
  benchmark::RegisterBenchmark("PgnExtract/-Wlalg whole process", BM_PgnExtractLongAlgebraic)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

// Initialising this constant runs Register before main, so the benchmarks are known when main
// looks for them. The comma supplies a value, as Register returns none.
const bool registered = (Register(), true);

}  // namespace

BENCHMARK_MAIN();
