// The chess engine in the game editor: F4 on the position on the board, F5 on the whole
// game, with a scripted engine for its answers and its faults and the real stockfish for
// the verdicts, judged by the screen and by the file File > Save writes afterwards.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "program/game_fixture.h"

namespace mdx::test {
namespace {

const std::string kFake = std::string(MDX_SOURCE_DIR) + "/tests/engine/fake_engine.sh";

// A game with a planted blunder at ply 25 (13. Qxb7), as the importer writes it.
const char* kBlunder =
    "[Event \"Club\"]\n[Date \"2026.12.01\"]\n[White \"Anna\"]\n[Black \"Smith\"]\n[Result "
    "\"*\"]\n\n"
    "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. c3 Nf6 5. d4 exd4 6. cxd4 Bb4+ 7. Bd2 Bxd2+ "
    "8. Nbxd2 d5 9. exd5 Nxd5 10. Qb3 Nce7 11. O-O O-O 12. Rfe1 c6 13. Qxb7 Bxb7 "
    "14. Bxd5 Nxd5 *\n";

class EngineKeys : public ::testing::Test {
 protected:
  void SetUp() override { run.writeDefaultSettings(); }
  void TearDown() override { ::unsetenv("MARDOVEX_ENGINE"); }

  static void UseEngine(const std::string& command) {
    ::setenv("MARDOVEX_ENGINE", command.c_str(), 1);
  }
  // The blunder game imported as the importer names it (Smit2-01.GAM).
  void WriteBlunderGame() {
    run.writeFile("in.pgn", kBlunder);
    ASSERT_EQ(run.runRaw({"import", "in.pgn"}), 0) << run.stderrText();
  }
  std::string Message() const {
    std::string text;
    for (int row = 20; row <= 25; ++row) text += run.row(row) + "\n";
    return text;
  }

  ProgramRun run;
};

// F4 shows the engine's word on the position reached, from White's side and in the
// notation, and neither the board nor the entry changes; a key gives the legend back.
TEST_F(EngineKeys, F4ShowsTheEngineOnTheBoardsPosition) {
  UseEngine(kFake + " good");
  run.run(NewGameKeys() + "e4<CR><F4>");
  EXPECT_EQ(run.text(20, 1, 21), "Engine: depth 1  +20 ") << Message();
  EXPECT_EQ(run.text(21, 1, 9), "Line: e5 ") << Message();
  EXPECT_EQ(run.text(10, 19, 1), "P") << "the pawn stays on e4";

  run.run(NewGameKeys() + "e4<CR><F4>x" + "Q<CR>FS<CR>");
  EXPECT_EQ(run.text(20, 1, 21), "MARDOVEX Version 6.00") << Message();
  const auto lines = FileLines(run.readFile("Oppo9999.GAM"));
  ASSERT_GT(lines.size(), 15u);
  EXPECT_EQ(lines[13], "e4");
  EXPECT_EQ(lines[14], "Stop") << "the function key left no entry behind";
}

// An engine that is missing or fails gives its message; the game is as it was.
TEST_F(EngineKeys, MissingOrFailingEngineLeavesTheGame) {
  struct Case {
    std::string engine;
    const char* key;
    const char* message;
  } cases[] = {
      {"/nonexistent/stockfish", "<F4>",
       "No chess engine found: install stockfish or set MARDOVEX_ENGINE"},
      {"/nonexistent/stockfish", "<F5>",
       "No chess engine found: install stockfish or set MARDOVEX_ENGINE"},
      {kFake + " crash", "<F4>", "The chess engine failed: "},
      {kFake + " illegal", "<F5>", "The chess engine failed at ply 1: "},
  };
  for (const Case& c : cases) {
    UseEngine(c.engine);
    run.run(NewGameKeys() + "e4<CR>" + c.key);
    EXPECT_EQ(run.row(20).substr(0, std::string(c.message).size()), c.message)
        << c.engine << " " << c.key << "\n"
        << Message();
    run.run(NewGameKeys() + "e4<CR>" + c.key + "<CR>Q<CR>FS<CR>");
    const auto lines = FileLines(run.readFile("Oppo9999.GAM"));
    ASSERT_GT(lines.size(), 15u) << c.engine;
    EXPECT_EQ(lines[13], "e4") << c.engine;
    EXPECT_EQ(lines[14], "Stop") << c.engine << ": no annotation, no entry";
    EXPECT_EQ(run.text(20, 1, 21), "MARDOVEX Version 6.00") << c.engine << " goes on";
    std::remove((run.dir() / "Oppo9999.GAM").c_str());
  }
}

// F5 with the real engine at the analysis's depth: the planted blunder gets its "??" and
// no other ply a verdict; the game in memory has the change (saved here on purpose); a
// second analysis adds it no more; Escape stops at once with nothing added.
TEST_F(EngineKeys, F5AnnotatesTheBlunderInMemory) {
  ::unsetenv("MARDOVEX_ENGINE");
  WriteBlunderGame();
  const std::string before = run.readFile("Smit2-01.GAM");
  run.run("EG<F5>", {"Smit2-01.GAM"});
  const std::string done = "Analysis done: 28 half-moves judged, 1 annotation added ";
  EXPECT_EQ(run.row(20).substr(0, done.size()), done) << Message();
  EXPECT_EQ(run.readFile("Smit2-01.GAM"), before) << "nothing is written by the analysis";
  run.run("EG<F5><CR>Q<CR>Q", {"Smit2-01.GAM"});
  EXPECT_EQ(run.text(20, 1, 41), "The game in memory has changes not saved!") << Message();

  run.run("EG<F5><CR>Q<CR>FS<CR>", {"Smit2-01.GAM"});
  const std::string saved = run.readFile("Smit2-01.GAM");
  EXPECT_NE(saved.find("25 :?? Qxb7 -"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("?? "), saved.rfind("?? ")) << "one verdict only";
  run.run("EG<F5>", {"Smit2-01.GAM"});
  EXPECT_NE(run.row(20).find("0 annotations added"), std::string::npos)
      << "a second analysis does not add the same verdict again\n"
      << Message();

  run.run("EG<F5><Esc>", {"Smit2-01.GAM"});
  EXPECT_EQ(run.row(20).substr(0, 17), "Analysis stopped:") << Message();
}

}  // namespace
}  // namespace mdx::test
