// The text importer over eco.pgn's opening lines (pgn-extract's SAN and long algebraic, the
// rules' descriptive and numeric), on an in-memory disk: Utility > ASCII Cvt converting
// every line, beside pgn-extract's whole process checking the same lines (-s, output
// discarded); Edit > Document with N at each game and Enter at every stop; and 1 MB of
// prose without a move read through.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../tests/import/eco_texts.h"
#include "../tests/support/document_session.h"
#include "../tests/support/keyed_pc.h"
#include "game/session.h"
#include "import/convert_ascii_file.h"
#include "import/edit_document.h"

namespace {

using mdx::testing::EcoTexts;

const std::vector<EcoTexts>& Texts() {
  static const std::vector<EcoTexts> texts =
      mdx::testing::PgnExtractAvailable()
          ? mdx::testing::EcoNotationTexts(mdx::testing::LoadEcoLines())
          : std::vector<EcoTexts>{};
  return texts;
}

size_t HalfMoves(const EcoTexts& texts) {
  size_t n = 0;
  for (const auto& line : texts.lines) n += line.size();
  return n;
}

std::string MarkedUp(const EcoTexts& texts) {
  std::string out;
  for (const auto& moves : texts.lines) out += "BG\r\n" + mdx::testing::ScoreText(moves) + "EG\r\n";
  return out;
}

mdx::test::DocumentSession BenchSession() {
  mdx::test::DocumentSession session;
  session.settings.gameDirectory = "./";
  session.settings.displayMode = mdx::DisplayMode::Monochrome;
  session.settings.translation = "None";
  session.import.documentDirectory = "./";
  return session;
}

void BM_ConvertAsciiFile(benchmark::State& state) {
  if (Texts().empty()) return state.SkipWithError("pgn-extract is not installed");
  const EcoTexts& texts = Texts()[static_cast<size_t>(state.range(0))];
  state.SetLabel(texts.notation);
  mdx::test::KeyedPc rig;
  rig.fs->replaceFile("/work/ECO.TXT", MarkedUp(texts));
  mdx::ImportValues values;
  values.directory = "./";
  values.name = "ECO";
  values.extension = "TXT";
  for (auto _ : state) {
    rig.enter();  // the picker, the base name, the number, the closing summary
    rig.enter();
    rig.enter();
    rig.enter();
    mdx::ConvertAsciiFile(mdx::Ui{rig.pc, 0, mdx::DisplayMode::Monochrome}, values);
    // The games go again under the same numbers: a conversion never replaces a file.
    state.PauseTiming();
    for (const mdx::DirEntry& entry : rig.fs->list("/work")) {
      if (entry.name.starts_with("ASC-")) rig.fs->removeFile("/work/" + entry.name);
    }
    state.ResumeTiming();
  }
  state.counters["half-moves/s"] = benchmark::Counter(
      static_cast<double>(HalfMoves(texts) * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConvertAsciiFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// pgn-extract checking the same lines as a PGN file, its whole process timed.
void BM_PgnExtractChecks(benchmark::State& state) {
  if (Texts().empty()) return state.SkipWithError("pgn-extract is not installed");
  const EcoTexts& texts = Texts()[0];
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "mdx_eco_san.pgn";
  {
    std::ofstream out(file, std::ios::binary);
    for (const auto& moves : texts.lines) out << mdx::testing::ScoreText(moves) << "*\r\n\r\n";
  }
  const std::string command =
      std::string(mdx::testing::kPgnExtract) + " -s " + file.string() + " -o /dev/null 2>/dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) return state.SkipWithError("pgn-extract failed");
  }
  std::filesystem::remove(file);
  state.counters["half-moves/s"] = benchmark::Counter(
      static_cast<double>(HalfMoves(texts) * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PgnExtractChecks)->Unit(benchmark::kMillisecond)->UseRealTime();

// One document of every line in a notation: N at the first stop of each line, then Enter.
void BM_DocumentWithEnter(benchmark::State& state) {
  if (Texts().empty()) return state.SkipWithError("pgn-extract is not installed");
  const EcoTexts& texts = Texts()[static_cast<size_t>(state.range(0))];
  state.SetLabel(texts.notation);
  std::string document;
  for (const auto& moves : texts.lines) document += mdx::testing::ScoreText(moves);
  mdx::test::KeyedPc rig;
  rig.fs->replaceFile("/work/Document.DAT", document);
  for (auto _ : state) {
    state.PauseTiming();
    rig.enter();
    for (const auto& moves : texts.lines) {
      rig.type("N");
      rig.enter();
      for (size_t i = 0; i < moves.size(); ++i) rig.enter();
    }
    mdx::test::DocumentSession session = BenchSession();
    state.ResumeTiming();
    session.edit(rig.pc);
    if (session.ctx.game.ply != static_cast<int>(texts.lines.back().size()) + 1)
      return state.SkipWithError("a move was not taken");
  }
  state.counters["half-moves/s"] = benchmark::Counter(
      static_cast<double>(HalfMoves(texts) * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DocumentWithEnter)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// 1 MB of prose without a digit: nothing stops, everything is echoed and copied.
void BM_DocumentProse(benchmark::State& state) {
  std::string prose;
  const std::string sentence = "Quite a long game, where neither side found the way ahead. ";
  while (prose.size() < (size_t{1} << 20)) prose += sentence;
  mdx::test::KeyedPc rig;
  rig.fs->replaceFile("/work/Document.DAT", prose);
  for (auto _ : state) {
    rig.enter();
    mdx::test::DocumentSession session = BenchSession();
    session.edit(rig.pc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(prose.size() * state.iterations()));
}
BENCHMARK(BM_DocumentProse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
