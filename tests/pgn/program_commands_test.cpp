// The commands as a user runs them: the real program on the machine's file system.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "support/program_run.h"

namespace mdx::test {
namespace {

// Each test sets up a directory with settings and input files, runs the program there through
// ProgramRun, and compares the exit status, the two output streams and the files left on disk.
// Runs within a test build on each other: an import writes the game files that the export, fen or
// editor run after it reads. Output is checked before the next run, since the texts belong to the
// latest one. A refused game or unreadable game file gives status 1, an unusable input or output
// file 2.
const char* kSettings = "games/\r\nAnna\r\nMonochrome\r\nLong algebraic\r\n 0 \r\n";

// From Anna's side both games have the same opponent and the same month, so both lead to the name
// Smit9-12 and collide. She has White in the first and Black in the second.
const char* kTwoGames =
    "[Event \"Club\"]\n[Date \"1989.12.??\"]\n[White \"Anna\"]\n[Black \"Smith\"]\n"
    "[Result \"1-0\"]\n\n1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n\n"
    "[Event \"Club\"]\n[Date \"1989.12.??\"]\n[White \"Smith\"]\n[Black \"Anna\"]\n"
    "[Result \"*\"]\n\n1. d4 {a comment} d5 *\n";

TEST(ProgramCommands, HelpNamesTheCommands) {
  ProgramRun run;
  EXPECT_EQ(run.runRaw({"--help"}), 0);
  for (const char* command : {"mardovex export", "mardovex import", "mardovex fen"})
    EXPECT_NE(run.stdoutText().find(command), std::string::npos) << command;
  EXPECT_EQ(run.runRaw({"import", "--help"}), 0);
  EXPECT_NE(run.stdoutText().find("-n checks without writing"), std::string::npos);
}

TEST(ProgramCommands, ImportExportAndFenOnDisk) {
  ProgramRun run;
  run.writeFile("mardovex.dat", kSettings);
  std::filesystem::create_directory(run.dir() / "games");
  // Takes the name both games would get, so the import has to move on to ~1 and ~2. Its text is no
  // game, which the export below relies on for its status 1.
  run.writeFile("games/Smit9-12.GAM", "mine");
  // The time is compared as well as the text, since writing the same bytes again would leave the
  // text equal.
  const auto before = std::filesystem::last_write_time(run.dir() / "games/Smit9-12.GAM");
  run.writeFile("two.pgn", kTwoGames);

  EXPECT_EQ(run.runRaw({"import", "two.pgn"}), 0) << run.stderrText();
  EXPECT_EQ(run.stdoutText(), "import: 2 games written to games/, 0 refused\n");
  EXPECT_EQ(run.readFile("games/Smit9-12.GAM"), "mine");
  EXPECT_EQ(std::filesystem::last_write_time(run.dir() / "games/Smit9-12.GAM"), before);
  const std::string first = run.readFile("games/Smit9-~1.GAM");
  EXPECT_EQ(
      first.substr(0, first.find("e2e4")),
      "Club\r\n1989-12\r\nSmith\r\n\r\nKing's Pawn Game: Wayward Queen Attack\r\nWhite\r\nWin\r\n"
      "\r\nAnna\r\n"
      " 0 \r\n 8 \r\n 1 \r\n 8 \r\n");
  EXPECT_TRUE(run.exists("games/Smit9-~2.GAM"));

  EXPECT_EQ(run.runRaw({"export", "-o", "out.pgn"}), 1) << "the file that is no game is reported";
  EXPECT_NE(run.stderrText().find("games/Smit9-12.GAM: not read as a game file: the file ends"),
            std::string::npos)
      << run.stderrText();
  EXPECT_EQ(run.stdoutText(), "export: 2 games written to out.pgn\n");
  // The second name is in another case than the file on disk and must still find it. With the
  // unreadable file not asked for, the status is 0 and the text equals out.pgn.
  EXPECT_EQ(run.runRaw({"export", "games/Smit9-~1.GAM", "games/SMIT9-~2.gam"}), 0);
  EXPECT_EQ(run.stdoutText(), run.readFile("out.pgn"));
  EXPECT_NE(run.stdoutText().find("4. Qxf7# 1-0\n"), std::string::npos) << run.stdoutText();
  EXPECT_NE(run.stdoutText().find("[White \"Smith\"]\n[Black \"Anna\"]\n[Result \"*\"]"),
            std::string::npos);

  // Output that cannot be written is a failure, never a silent success.
  EXPECT_NE(run.runRaw({"export", "-o", "/dev/full", "games/Smit9-~1.GAM"}), 0);
  EXPECT_NE(run.stderrText().find("/dev/full"), std::string::npos) << run.stderrText();

  // The position is the one after the last move, 1. d4 d5: White to move, move 2, with d6 given as
  // the en passant square though no white pawn can take there.
  EXPECT_EQ(run.runRaw({"fen", "games/Smit9-~2.GAM"}), 0);
  EXPECT_EQ(run.stdoutText(), "rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR w KQkq d6 0 2\n");
}

// The tags kept beside the headings are never shown by the editor, and stay through a save.
TEST(ProgramCommands, KeptTagsStayOutOfSightAndThroughASave) {
  ProgramRun run;
  run.writeDefaultSettings();
  std::filesystem::create_directory(run.dir() / "games");
  run.writeFile("site.pgn",
                "[Event \"Blitz\"]\n[Site \"lichess.org\"]\n[White \"Anna\"]\n[Black \"Smith\"]\n"
                "[Result \"*\"]\n[TimeControl \"180+2\"]\n\n1. e4 { [%clk 0:03:00] } e5 2. Nf3 "
                "{A knight} Nc6 *\n");
  ASSERT_EQ(run.runRaw({"import", "-d", "games", "site.pgn"}), 0) << run.stderrText();
  const std::string imported = run.readFile("games/Smit----.GAM");
  ASSERT_NE(imported.find(" 999:PGN tags [Site \"lichess.org\"]"), std::string::npos) << imported;

  run.run("EG<CR><CR><CR><CR><CR>", {"games/Smit----.GAM"});
  // The label and a tag's value are looked for separately, so that showing either one fails.
  EXPECT_EQ(run.screenText().find("PGN tags"), std::string::npos) << run.screenText();
  EXPECT_EQ(run.screenText().find("lichess"), std::string::npos) << run.screenText();
  // Written back with lone line feeds, so that the save is seen.
  std::string lineFeeds = imported;
  // Erasing one byte at the match removes the carriage return and leaves its line feed, so the
  // search can go on from the same place.
  for (size_t at = lineFeeds.find("\r\n"); at != std::string::npos; at = lineFeeds.find("\r\n", at))
    lineFeeds.erase(at, 1);
  run.writeFile("games/Smit----.GAM", lineFeeds);
  run.run("EG<CR><CR><CR><CR><CR>Q<CR>FS<CR>", {"games/Smit----.GAM"});
  const std::string saved = run.readFile("games/Smit----.GAM");
  // The file had no carriage return left before this run, so a match with \r\n can only come from
  // the save, not from the imported bytes.
  EXPECT_NE(saved.find("\r\n 999:PGN tags [Site \"lichess.org\"] [TimeControl \"180+2\"]\r\n"),
            std::string::npos)
      << saved;
  EXPECT_NE(saved.find("\r\nNc6\r\nStop\r\n"), std::string::npos) << run.screenText();
  ASSERT_EQ(run.runRaw({"export", "games/Smit----.GAM"}), 0) << run.stderrText();
  EXPECT_NE(run.stdoutText().find("[Site \"lichess.org\"]"), std::string::npos) << run.stdoutText();
  EXPECT_NE(run.stdoutText().find("[TimeControl \"180+2\"]"), std::string::npos);
  // The source has plain Nc6 after the comment; export repeats the number as 2... because a
  // comment stands between the two moves.
  EXPECT_NE(run.stdoutText().find("2. Nf3 {A knight} 2... Nc6"), std::string::npos)
      << run.stdoutText();
}

TEST(ProgramCommands, RefusalsAndStatuses) {
  ProgramRun run;
  run.writeFile("mardovex.dat", kSettings);
  std::filesystem::create_directory(run.dir() / "games");
  run.writeFile("bad.pgn", std::string(kTwoGames) + "\n[Event \"x\"]\n\n1. e4 e5 2. Ke3 *\n");
  EXPECT_EQ(run.runRaw({"import", "-n", "bad.pgn"}), 1);
  EXPECT_EQ(run.stderrText(),
            "bad.pgn:17: game 3 refused: move 2. Ke3 is not a legal move (line 19)\n");
  EXPECT_EQ(run.stdoutText(), "import: 2 games checked, none written, 1 refused\n");
  EXPECT_TRUE(std::filesystem::is_empty(run.dir() / "games"));

  // Opening a FIFO would wait for a writer; it is refused instead.
  ASSERT_EQ(::mkfifo((run.dir() / "pipe.pgn").c_str(), 0600), 0);
  EXPECT_EQ(run.runRaw({"import", "pipe.pgn"}), 2);
  EXPECT_EQ(run.stderrText(), "pipe.pgn: not an ordinary file\n");

  // This is no readable game either, yet the run below must report only the output file, with
  // status 2 and not 1.
  run.writeFile("games/READONLY.GAM", "x");
  run.writeFile("locked.pgn", "keep");
  ::chmod((run.dir() / "locked.pgn").c_str(), 0444);
  EXPECT_EQ(run.runRaw({"export", "-o", "locked.pgn"}), 2);
  EXPECT_EQ(run.stderrText(), "mardovex export: cannot write locked.pgn: access denied\n");
  // The refusal must come before the file is truncated.
  EXPECT_EQ(run.readFile("locked.pgn"), "keep");
}

// The games an import writes are made durable once at the end: one sync of the file
// system and one of the directory, none a game. Seen in the system calls (strace).
TEST(ProgramCommands, ImportSyncsOnceAtTheEnd) {
  // Tracing a trivial command shows both that strace is installed and that it may trace here.
  if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "strace cannot trace here";
  ProgramRun run;
  run.writeFile("mardovex.dat", kSettings);
  std::filesystem::create_directories(run.dir() / "games");
  // Four games, so that a sync for each game would count 4 and not 1.
  run.writeFile("two.pgn", std::string(kTwoGames) + "\n" + kTwoGames);
  const std::string trace = (run.dir() / "trace.txt").string();
  // The leak checker of a sanitized build does not run under a tracer.
  const std::string command =
      "cd '" + run.dir().string() +
      "' && ASAN_OPTIONS=detect_leaks=0 strace -f -e trace=fsync,fdatasync,syncfs,sync -o '" +
      trace + "' '" MDX_BINARY "' import --duplicates two.pgn >/dev/null 2>&1";
  // strace exits with the status of the program it traces, so 0 also means the import succeeded.
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string calls = run.readFile("trace.txt");
  const auto count = [&](const std::string& name) {
    size_t n = 0;
    for (size_t at = calls.find(name); at != std::string::npos; at = calls.find(name, at + 1)) ++n;
    return n;
  };
  // With -f each line starts with a process id and a space. The leading space and the bracket keep
  // a name from matching inside a longer one, as sync would in fsync.
  EXPECT_EQ(count(" syncfs("), 1u) << calls;
  EXPECT_EQ(count(" fsync("), 1u) << calls;
  EXPECT_EQ(count(" fdatasync("), 0u) << calls;
  size_t games = 0;
  for (const auto& e : std::filesystem::directory_iterator(run.dir() / "games"))
    games += e.path().extension() == ".GAM";
  EXPECT_EQ(games, 4u);
}

}  // namespace
}  // namespace mdx::test
