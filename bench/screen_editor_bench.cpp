// The full-screen text editor on a paragraph of 400 characters from row 20: the layout,
// 100 keys (50 characters inserted at the start, each wrapping words down the rows, then
// deletions and moves) and the join.
#include <benchmark/benchmark.h>

#include <string>

#include "textedit/screen_editor.h"
#include "ui/backend/headless/scripted_pc.h"
#include "ui/pc/keys.h"

namespace {

std::string Paragraph() {
  static const char* kWords[] = {"the", "knight", "on",    "f3", "covers", "both", "squares",
                                 "and", "White",  "keeps", "a",  "small",  "edge"};
  std::string text;
  // The 13 words with their spaces make 66 characters, so six rounds give 396 and one more "the "
  // reaches 400, leaving a space at the end.
  for (size_t i = 0; text.size() < 400; ++i) text += std::string(kWords[i % 13]) + " ";
  return text.substr(0, 400);
}

// Queues the whole session before the editor starts, since nothing can type while it runs. The
// pushes before Enter add up to 1 + 50 + 20 + 10 + 10 + 9 = 100.
void PushKeys(mdx::Pc& pc) {
  mdx::Keyboard& keys = pc.keyboard();
  keys.push({0, mdx::kScanInsert});
  const std::string typed = "an insertion in front that pushes all of it down ";
  for (int i = 0; i < 50; ++i) keys.push({static_cast<uint8_t>(typed[static_cast<size_t>(i)]), 0});
  for (int i = 0; i < 20; ++i) keys.push({0, mdx::kScanDelete});
  for (int i = 0; i < 10; ++i) keys.push({0, mdx::kScanRight});
  for (int i = 0; i < 10; ++i) keys.push({0, mdx::kScanDown});
  for (int i = 0; i < 9; ++i) keys.push(mdx::kKeyBackspace);
  keys.push(mdx::kKeyEnter);
}

void BM_EditAParagraph(benchmark::State& state) {
  mdx::ScriptedPc t("");
  const std::string text = Paragraph();
  std::string result;
  for (auto _ : state) {
    // Each iteration starts from the same cursor place and the same unedited text, so the runs
    // stay comparable; queueing the keys is timed too.
    t.pc.screen().locate(20, 1);
    PushKeys(t.pc);
    result = mdx::SCRNEDIT(mdx::Ui{t.pc, 0}, text);
    benchmark::DoNotOptimize(result.data());
  }
  // Looks at the last iteration only, and holds only if the later deletions and backspaces spare
  // these 48 characters.
  if (!result.starts_with("an insertion in front that pushes all of it down"))
    state.SkipWithError("the typed text is not in front");
  state.counters["length"] = static_cast<double>(result.size());
}
BENCHMARK(BM_EditAParagraph)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
