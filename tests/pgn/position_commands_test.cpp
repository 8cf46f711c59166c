// mardovex search and tree: what they print and return, in memory and on disk.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "pgn/pgn_commands.h"
#include "support/program_run.h"
#include "ui/pc/error_codes.h"
#include "ui/pc/file_system.h"

namespace mdx {
namespace {

// Owner Anna: she wins with White, loses with Black, and one game has no result.
const char* kGames =
    "[Event \"Club\"]\n[Date \"1989.12.31\"]\n[White \"Anna\"]\n[Black \"Smith\"]\n"
    "[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 1-0\n\n"
    "[Event \"Club\"]\n[White \"Jones\"]\n[Black \"Anna\"]\n[Result \"0-1\"]\n\n"
    "1. Nf3 Nc6 2. e4 e5 3. Bc4 0-1\n\n"
    "[Event \"Club\"]\n[White \"Anna\"]\n[Black \"Li\"]\n[Result \"*\"]\n\n1. d4 *\n";

const char* kFourKnights = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";

class PositionCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    fs.replaceFile("/work/mardovex.dat", "g/\r\nAnna\r\nMonochrome\r\nNone\r\n 0 \r\n");
    fs.addDirectory("/work/g");
    fs.replaceFile("/work/in.pgn", kGames);
    ASSERT_EQ(Run({"import", "in.pgn"}), 0) << err.str();
  }
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return RunPgnCommand(args, io);
  }
  MemoryFileSystem fs;
  std::ostringstream out, err;
  CommandIo io{fs, out, err, MemoryOpener(fs), false};
};

TEST_F(PositionCommands, SearchListsEachGameAndPlyWithItsPlayersDateAndResult) {
  EXPECT_EQ(Run({"search", "--fen", kFourKnights}), 0) << err.str();
  EXPECT_EQ(out.str(),
            "g/Jone----.GAM\t4\tJones - Anna, ????.??.??, 0-1\n"
            "g/Smit2-31.GAM\t4\tAnna - Smith, 1989.12.31, 1-0\n");
  EXPECT_EQ(err.str(), "");
  // The cache beside the games is hidden from every "*.GAM" list.
  EXPECT_TRUE(fs.exists("g/.mardovex-positions"));
  EXPECT_EQ(Run({"export"}), 0);
  EXPECT_EQ(out.str().find("mardovex-positions"), std::string::npos);
}

TEST_F(PositionCommands, TreeOfAGamePositionScoresForTheSideToMove) {
  // After 1.e4 e5 2.Nf3 Nc6 of Smith's game White won with Bb5 and lost with Bc4.
  EXPECT_EQ(Run({"tree", "--game", "g/Smit2-31.GAM", "--ply", "4"}), 0) << err.str();
  EXPECT_EQ(out.str(), "Bb5\t1\t1\t0\t0\t100.0%\nBc4\t1\t0\t0\t1\t0.0%\n");
  // The start position, to a file: the game without a result counts with no score.
  EXPECT_EQ(Run({"tree", "--fen", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "-o",
                 "tree.txt", "g"}),
            0);
  EXPECT_EQ(fs.readFile("/work/tree.txt"),
            "Nf3\t1\t0\t0\t1\t0.0%\nd4\t1\t0\t0\t0\t-\ne4\t1\t1\t0\t0\t100.0%\n");
}

TEST_F(PositionCommands, ExitStatusSaysWhatHappened) {
  fs.replaceFile("g/Bad-----.GAM", "no game\r\n");
  const struct {
    std::vector<std::string> args;
    int status;
    std::string message;  // the start of standard error
  } cases[] = {
      {{"search", "--fen", kFourKnights}, 0, "g/Bad-----.GAM: not read as a game file"},
      {{"search", "--fen", "8/8/8/8/8/8/8/K6k w - -"}, 1, "g/Bad-----.GAM"},
      {{"tree", "--game", "g/Li------.GAM"}, 1, "g/Bad-----.GAM"},
      {{"search", "--fen", "no fen"}, 2, "mardovex search: not a FEN"},
      {{"tree", "--game", "g/None.GAM"}, 2, "mardovex tree: g/None.GAM: not read as a game file"},
      {{"tree", "--game", "g/Li------.GAM", "--ply", "5"},
       2,
       "mardovex tree: g/Li------.GAM: the game has only 1 half-moves"},
      {{"search"}, 2, "mardovex search: expected one position"},
      {{"search", "--fen", kFourKnights, "--game", "g/Li------.GAM"},
       2,
       "mardovex search: expected one position"},
      {{"search", "--fen", kFourKnights, "--ply", "2"}, 2, "mardovex search: --ply goes with"},
      {{"search", "--fen", kFourKnights, "nowhere"}, 2, "mardovex search: nowhere is not listed: "},
      {{"tree", "--fen"}, 2, "mardovex tree: --fen needs a value"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), c.status) << c.args.back() << "\n" << err.str();
    EXPECT_TRUE(err.str().starts_with(c.message)) << err.str();
  }
}

TEST_F(PositionCommands, ProgressShowsOnATerminalOnly) {
  io.errIsTerminal = true;
  io.progressEvery = std::chrono::milliseconds(0);
  EXPECT_EQ(Run({"search", "--fen", kFourKnights}), 0);
  EXPECT_EQ(err.str(),
            "\rpositions: read 1 of 3 game files\rpositions: read 2 of 3 game files"
            "\rpositions: read 3 of 3 game files\n");
  // Nothing is read again from the cache: nothing to show.
  EXPECT_EQ(Run({"search", "--fen", kFourKnights}), 0);
  EXPECT_EQ(err.str(), "");
}

TEST_F(PositionCommands, ACacheThatCannotBeWrittenStillAnswers) {
  fs.failWrites(kErrorDiskFull);
  EXPECT_EQ(Run({"search", "--fen", kFourKnights}), 0);
  const std::string lines = out.str();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
  EXPECT_NE(err.str().find("the positions cache g/.mardovex-positions was not written: "
                           "the disk is full"),
            std::string::npos)
      << err.str();
}

}  // namespace
}  // namespace mdx
