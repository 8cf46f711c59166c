// mardovex analyse as a user runs it: the real program, the real engine, files on disk,
// and Ctrl+C.

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/program_run.h"

namespace mdx::test {
namespace {

// Runs the built program as a separate process on a small game imported into the test's own
// directory, then judges it by exit status, captured output and the bytes of the game file. One
// test goes through complete runs in sequence, the other starts the analysis itself so that it can
// signal it midway. MARDOVEX_ENGINE is inherited by the child processes, so each test clears it
// before its first run.
const char* kSettings = "games/\r\nAnna\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n";
const char* kBlunder =
    "[Event \"Club\"]\n[Date \"2026.12.01\"]\n[White \"Anna\"]\n[Black \"Smith\"]\n"
    "[Result \"*\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. c3 Nf6 5. d4 exd4 6. cxd4 Bb4+ "
    "7. Bd2 Bxd2+ 8. Nbxd2 d5 9. exd5 Nxd5 10. Qb3 Nce7 11. O-O O-O 12. Rfe1 c6 13. Qxb7 "
    "Bxb7 14. Bxd5 Nxd5 *\n";

// The settings name games/, so both they and the directory are in place before the import. A
// failed ASSERT here returns only from this helper: the calling test is marked failed but carries
// on.
void SetUpGame(ProgramRun& run) {
  run.writeFile("mardovex.dat", kSettings);
  std::filesystem::create_directory(run.dir() / "games");
  run.writeFile("in.pgn", kBlunder);
  ASSERT_EQ(run.runRaw({"import", "in.pgn"}), 0) << run.stderrText();
}

TEST(AnalyseProgram, AnnotatesOnDiskAndTheExportShowsIt) {
  ::unsetenv("MARDOVEX_ENGINE");
  ProgramRun run;
  SetUpGame(run);
  EXPECT_EQ(run.runRaw({"--help"}), 0);
  EXPECT_NE(run.stdoutText().find("mardovex analyse [--depth N | --movetime MS]"),
            std::string::npos);
  // The path is in lower case on purpose: the game must be found as Smit2-01.GAM all the same.
  EXPECT_EQ(run.runRaw({"analyse", "--depth", "8", "-w", "games/smit2-01.gam"}), 0)
      << run.stderrText();
  EXPECT_NE(run.stdoutText().find("1 annotation written"), std::string::npos) << run.stdoutText();
  EXPECT_EQ(run.runRaw({"export", "games/Smit2-01.GAM"}), 0);
  EXPECT_NE(run.stdoutText().find("{?? Qxb7 -"), std::string::npos) << run.stdoutText();

  const std::string before = run.readFile("games/Smit2-01.GAM");
  ::setenv("MARDOVEX_ENGINE", "/nonexistent/stockfish --uci", 1);
  EXPECT_EQ(run.runRaw({"analyse", "-w", "games/Smit2-01.GAM"}), 2);
  ::unsetenv("MARDOVEX_ENGINE");
  EXPECT_EQ(run.stderrText(),
            "mardovex analyse: No chess engine found: install stockfish or set MARDOVEX_ENGINE\n");
  EXPECT_EQ(run.readFile("games/Smit2-01.GAM"), before);
}

TEST(AnalyseProgram, CtrlCStopsTheEngineAndKeepsTheFileWhole) {
  ::unsetenv("MARDOVEX_ENGINE");
  ProgramRun run;
  SetUpGame(run);
  const std::string before = run.readFile("games/Smit2-01.GAM");
  // Forked by hand because the test needs the pid while the analysis is still running.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::chdir(run.dir().c_str()) != 0) ::_exit(127);
    // Opened after the chdir, so both files land in the run's directory, where the parent polls
    // them.
    std::freopen(".stdout", "w", stdout);
    std::freopen(".stderr", "w", stderr);
    ::execl(MDX_BINARY, MDX_BINARY, "analyse", "--movetime", "300", "-w", "games/Smit2-01.GAM",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Until the first ply is listed: the engine is then searching the second position.
  for (int i = 0; i < 200 && !run.exists(".stdout"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Gives up after 200 x 50 ms, about 10 s, without failing; the checks below then report it.
  for (int i = 0; i < 200 && run.readFile(".stdout").find("   1  1.") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(ProcessesIn(run.dir()), 2) << "the program and its engine";
  const auto began = std::chrono::steady_clock::now();
  ::kill(pid, SIGINT);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // The 28 plies at 300 ms each would take about 8 s, so ending within 1.5 s shows that the signal
  // cut the analysis short.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(1500));
  // False if SIGINT itself killed the program: it has to catch the signal and exit by its own
  // path.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(run.readFile(".stderr").find("games/Smit2-01.GAM: interrupted at ply "),
            std::string::npos)
      << run.readFile(".stderr");
  EXPECT_NE(run.readFile(".stdout").find("   1  1.    e4 "), std::string::npos);
  EXPECT_EQ(run.readFile("games/Smit2-01.GAM"), before) << "no mistake before ply 25";
  EXPECT_EQ(ProcessesIn(run.dir()), 0) << "no engine left behind";
}

}  // namespace
}  // namespace mdx::test
