// import and export spread their games over the machine's cores: what they write, print
// and return is what a run on one core gives, game for game.

#include <gtest/gtest.h>
#include <sched.h>

#include <sstream>
#include <string>
#include <vector>

#include "pgn/ordered_work.h"
#include "pgn/pgn_commands.h"
#include "ui/pc/file_system.h"

namespace mdx {
namespace {

// A few hundred games as sites, engines and old databases write them, with what the
// commands refuse, warn of, count and skip among them.
std::string ManyGames() {
  std::string pgn;
  for (int i = 0; i < 60; ++i) {
    const std::string n = std::to_string(i);
    const std::string tags =
        "[Event \"Open " + n + "\"]\n[Site \"lichess.org\"]\n[Date \"2021.03." +
        std::to_string(1 + i % 28) + "\"]\n[Round \"" + std::to_string(i % 7 + 1) +
        "\"]\n[White \"Dannevig, \xC3\x98ystein\"]\n[Black \"Player " + n +
        "\"]\n[Result \"1-0\"]\n\n";
    const std::string last = i % 2 == 0 ? "9. h3 1-0\n\n" : "9. d4 1-0\n\n";
    pgn += tags +
           "1. e4 { [%clk 0:03:00] } e5 { [%eval 0.17] } 2. Nf3 Nc6 (2... d6 3. d4) 3. Bb5 a6 "
           "$1 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O " +
           last;
    // The same game again, without its notes: a duplicate unless --duplicates.
    if (i % 10 == 0)
      pgn += tags +
             "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O " +
             last;
    pgn += "[Event \"Engine match\"]\n[White \"Engine " + n +
           "\"]\n[Black \"Engine B\"]\n[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n\n";
    pgn += "[Event \"Old base\"]\n[White \"Smith\"]\n[Black \"Jones " + n +
           "\"]\n[FEN \"r3k2r/8/8/8/8/8/8/R3K2R w Kq - 12 40\"]\n[SetUp \"1\"]\n\n40. O-O O-O-O "
           "*\n\n";
    pgn += "\xEF\xBB\xBF[Event \"Joined\"]\n[White \"W" + n +
           "\"]\n[Black \"B\"]\n\n1. d4 d5 2. c4 e6 3. Nc3 Nf6 1/2-1/2\n\n";
    if (i % 7 == 0) pgn += "[Event \"Bad\"]\n\n1. e4 e5 2. Ke3 *\n\n";
    if (i % 9 == 0) pgn += "Words between the games " + n + "\n\n";
    if (i % 11 == 0) pgn += "[Event \"x\"]\n\n1. e4 (1. d4\n\n";
    if (i % 13 == 0) pgn += "[Result \"1-0\"]\n\n1. e4 f5 2. Qh5+ g6 3. Qxg6+ hxg6 0-1\n\n";
    if (i % 17 == 0) pgn += "% an escape line\n";
  }
  return pgn;
}

struct Outcome {
  int status;
  std::string out, err;
  std::vector<std::string> files;  // names and bytes of the directory's files
};

Outcome Run(MemoryFileSystem& fs, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  CommandIo io{fs, out, err, MemoryOpener(fs), false};
  Outcome outcome{RunPgnCommand(args, io), out.str(), err.str(), {}};
  if (fs.isDirectory("/work/g"))
    for (const DirEntry& e : fs.list("/work/g"))
      outcome.files.push_back(e.name + "\n" + fs.readFile("/work/g/" + e.name));
  return outcome;
}

// The commands on a fresh file system holding the games, on the cores given.
std::vector<Outcome> Commands(const cpu_set_t& cores) {
  cpu_set_t before;
  sched_getaffinity(0, sizeof before, &before);
  sched_setaffinity(0, sizeof cores, &cores);
  MemoryFileSystem fs;
  fs.replaceFile("/work/mardovex.dat", "g/\r\nAnna\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n");
  fs.replaceFile("/work/many.pgn", ManyGames());
  fs.addDirectory("/work/g");
  std::vector<Outcome> outcomes;
  outcomes.push_back(Run(fs, {"import", "-n", "-v", "many.pgn"}));
  outcomes.push_back(Run(fs, {"import", "-v", "-d", "g", "many.pgn", "many.pgn"}));
  outcomes.push_back(Run(fs, {"import", "--duplicates", "-d", "g", "many.pgn"}));
  fs.replaceFile("/work/g/BROKEN.GAM", "not a game");
  outcomes.push_back(Run(fs, {"export"}));
  outcomes.push_back(Run(fs, {"export", "-o", "out.pgn", "g", "g/BROKEN.GAM"}));
  outcomes.back().out += fs.readFile("/work/out.pgn");
  sched_setaffinity(0, sizeof before, &before);
  return outcomes;
}

TEST(ParallelCommands, WriteAndSayWhatOneCoreDoes) {
  cpu_set_t all;
  sched_getaffinity(0, sizeof all, &all);
  if (HelperThreads(15) == 0) GTEST_SKIP() << "one core only";
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &one);
      break;
    }
  const std::vector<Outcome> single = Commands(one), parallel = Commands(all);
  ASSERT_EQ(single.size(), parallel.size());
  for (size_t i = 0; i < single.size(); ++i) {
    SCOPED_TRACE("command " + std::to_string(i));
    EXPECT_EQ(parallel[i].status, single[i].status);
    EXPECT_EQ(parallel[i].out, single[i].out);
    EXPECT_EQ(parallel[i].err, single[i].err);
    EXPECT_EQ(parallel[i].files, single[i].files);
  }
  // The runs did what the games call for: games written, refused, skipped and exported.
  EXPECT_EQ(single[0].status, 1);
  EXPECT_NE(single[1].out.find("skipped: the same game as"), std::string::npos);
  EXPECT_NE(single[1].err.find("refused: move 2. Ke3 is not a legal move"), std::string::npos);
  EXPECT_GT(single[2].files.size(), 300u);
  EXPECT_NE(single[3].out.find("[Black \"Jones 59\"]"), std::string::npos);
  EXPECT_NE(single[4].err.find("BROKEN.GAM: not read as a game file"), std::string::npos);
}

}  // namespace
}  // namespace mdx
