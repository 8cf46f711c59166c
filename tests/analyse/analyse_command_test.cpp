// mardovex analyse on games in memory: with the real engine at a fixed depth on one thread
// (the same answer every time), and with the fake engine script for the faults.

#include "analyse/analyse_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/uci_engine.h"
#include "game/game_file.h"
#include "pgn/pgn_commands.h"
#include "ui/pc/error_codes.h"
#include "ui/pc/file_system.h"

namespace mdx {
namespace {

// White's queen takes a pawn the bishop guards at ply 25 (13. Qxb7??); no other move loses
// a pawn's worth.
const char* kBlunder =
    "[Event \"Club\"]\n[Date \"2026.12.01\"]\n[White \"Anna\"]\n[Black \"Smith\"]\n"
    "[Result \"*\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. c3 Nf6 5. d4 exd4 6. cxd4 Bb4+ "
    "7. Bd2 Bxd2+ 8. Nbxd2 d5 9. exd5 Nxd5 10. Qb3 Nce7 11. O-O O-O 12. Rfe1 c6 13. Qxb7 "
    "Bxb7 14. Bxd5 Nxd5 *\n";
const char* kGame = "/work/games/Smit2-01.GAM";

class Analyse : public ::testing::Test {
 protected:
  void SetUp() override {
    fs.addDirectory("/work/games");
    fs.replaceFile("/work/mardovex.dat",
                   "games/\r\nAnna\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n");
  }
  void Import(const std::string& pgn) {
    fs.replaceFile("/work/in.pgn", pgn);
    ASSERT_EQ(RunPgnCommand({"import", "in.pgn"}, io), 0) << err.str();
    out.str("");
  }
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    args.insert(args.begin(), "analyse");
    return AnalyseCommand(args, io, environment);
  }
  // The listing's lines of plies (those that begin with the ply's number).
  std::vector<std::string> PlyLines() const {
    std::istringstream in(out.str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      if (line.size() > 4 && line[3] >= '0' && line[3] <= '9') lines.push_back(line);
    return lines;
  }
  void UseFake(const std::string& mode) {
    environment.makeEngine = [mode](int) -> std::unique_ptr<ChessEngine> {
      EngineSettings settings;
      settings.command = {"/bin/sh", std::string(MDX_SOURCE_DIR) + "/tests/engine/fake_engine.sh",
                          mode};
      settings.answerTime = std::chrono::milliseconds(300);
      settings.silenceTime = std::chrono::milliseconds(300);
      settings.graceTime = std::chrono::milliseconds(200);
      return std::make_unique<UciEngine>(settings);
    };
  }

  MemoryFileSystem fs;
  std::ostringstream out, err;
  CommandIo io{fs, out, err, MemoryOpener(fs), false};
  AnalyseEnvironment environment{[](int threads) -> std::unique_ptr<ChessEngine> {
    EngineSettings settings;
    settings.command = EngineCommand(nullptr);
    settings.threads = threads;
    return std::make_unique<UciEngine>(settings);
  }};
};

TEST_F(Analyse, ThePlantedBlunderIsTheOneMistakeAndIsAnnotatedOnce) {
  Import(kBlunder);
  ASSERT_EQ(Run({"--depth", "10", "--threads", "1", "-w", kGame}), 0) << err.str();
  const std::vector<std::string> lines = PlyLines();
  ASSERT_EQ(lines.size(), 28u) << out.str();
  for (const std::string& line : lines) {
    if (line.starts_with("  25  13.   Qxb7 "))
      EXPECT_TRUE(line.ends_with("  ??")) << line;
    else
      EXPECT_EQ(line.find('?'), std::string::npos) << line;
  }
  EXPECT_NE(out.str().find("1 mistake found, 1 annotation written"), std::string::npos);
  const std::string written = fs.readFile(kGame);
  const GameRecord game = ParseGameFile(written);
  ASSERT_EQ(game.annotationCount, 1);
  EXPECT_TRUE(game.annotations[1].starts_with(" 25 :?? Qxb7 -")) << game.annotations[1];
  EXPECT_NE(game.annotations[1].find(", better "), std::string::npos);
  EXPECT_EQ(game.annotationPointer, 2) << "the game was saved at its end, past ply 25";

  // A second run finds the same mistake and adds nothing.
  ASSERT_EQ(Run({"--depth", "10", "-w", kGame}), 0) << err.str();
  EXPECT_NE(out.str().find("1 mistake found, 0 annotations written"), std::string::npos);
  EXPECT_EQ(fs.readFile(kGame), written);
}

TEST_F(Analyse, AnInterruptionKeepsWhatWasFoundAndTheFileWhole) {
  Import(kBlunder);
  environment.interrupted = [this] { return out.str().find("  25  13.") != std::string::npos; };
  EXPECT_EQ(Run({"--depth", "8", "-w", kGame}), 1);
  EXPECT_NE(err.str().find("Smit2-01.GAM: interrupted at ply 2"), std::string::npos) << err.str();
  const GameRecord game = ParseGameFile(fs.readFile(kGame));
  ASSERT_EQ(game.annotationCount, 1);
  EXPECT_TRUE(game.annotations[1].starts_with(" 25 :?? Qxb7 -"));
}

TEST_F(Analyse, AFullDiskKeepsTheOldFile) {
  Import(kBlunder);
  const std::string before = fs.readFile(kGame);
  fs.failWrites(kErrorDiskFull);
  EXPECT_EQ(Run({"--depth", "8", "-w", kGame}), 1);
  EXPECT_NE(err.str().find("Smit2-01.GAM: not written: "), std::string::npos) << err.str();
  fs.failWrites(0);
  EXPECT_EQ(fs.readFile(kGame), before);
}

TEST_F(Analyse, AFileChangedMeanwhileIsNotWrittenOver) {
  Import(kBlunder);
  // Another copy of the program saves the game while this one analyses it.
  const std::string ours = fs.readFile(kGame);
  const std::string theirs = ours.substr(0, ours.size() - 3) + "1\r\n";
  bool saved = false;
  environment.interrupted = [&] {
    if (!saved) fs.replaceFile(kGame, theirs);
    saved = true;
    return false;
  };
  EXPECT_EQ(Run({"--depth", "8", "-w", kGame}), 1);
  EXPECT_NE(err.str().find("Smit2-01.GAM: changed while it was analysed; no annotation written"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(fs.readFile(kGame), theirs);
}

// An output that takes only so many bytes, as a pager that was left.
class ShortOutput : public std::streambuf {
 public:
  explicit ShortOutput(size_t room) : room_(room) {}

 protected:
  int overflow(int c) override { return room_-- > 0 ? c : traits_type::eof(); }

 private:
  size_t room_;
};

TEST_F(Analyse, AListingNobodyReadsStopsTheAnalysis) {
  Import(kBlunder);
  ShortOutput shortOutput(200);
  std::ostream shortStream(&shortOutput);
  CommandIo shortIo{fs, shortStream, err, MemoryOpener(fs), false};
  EXPECT_EQ(AnalyseCommand({"analyse", "--depth", "8", "-w", kGame}, shortIo, environment), 1);
  EXPECT_EQ(err.str(), "mardovex analyse: cannot write the output\n");
  EXPECT_EQ(ParseGameFile(fs.readFile(kGame)).annotationCount, 0) << "stopped before ply 25";
}

TEST_F(Analyse, EngineFaultsGiveAMessageAndLeaveTheGame) {
  Import("[White \"Anna\"]\n[Black \"Smith\"]\n\n1. e4 *\n");
  const std::string game = "/work/games/Smit----.GAM";
  const std::string before = fs.readFile(game);
  struct Case {
    const char* mode;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"no-uciok", 2, "mardovex analyse: the engine did not answer \"uci\" in time\n"},
      {"crash", 1, "ply 1: the engine ended during its search; analysed up to it\n"},
      {"hang", 1, "ply 1: the engine stopped answering during its search; analysed up to it\n"},
      {"illegal", 1, "ply 1: the engine's best move \"e2e5\" is not a legal move; analysed up"},
      {"garbage", 1, "ply 2: the engine's best move \"e2e4\" is not a legal move"},
      {"good", 0, ""},
  };
  for (const Case& c : cases) {
    UseFake(c.mode);
    EXPECT_EQ(Run({"--depth", "3", "-w", game}), c.status) << c.mode << ": " << err.str();
    EXPECT_NE(err.str().find(c.message), std::string::npos) << c.mode << ": " << err.str();
    EXPECT_EQ(fs.readFile(game), before) << c.mode;
  }
  environment.makeEngine = [](int) -> std::unique_ptr<ChessEngine> {
    return std::make_unique<UciEngine>(EngineSettings{{"/nonexistent/engine"}});
  };
  EXPECT_EQ(Run({game}), 2);
  EXPECT_EQ(err.str(), std::string("mardovex analyse: ") + kNoEngineMessage + "\n");
}

TEST_F(Analyse, MovesTheRulesOfChessForbidEndTheAnalysis) {
  // The editor's rules let the king castle after it has moved; the engine's do not.
  Import("[White \"Anna\"]\n[Black \"Smith\"]\n\n1. e4 e5 2. Ke2 Ke7 3. Ke1 Ke8 *\n");
  std::string bytes = fs.readFile("/work/games/Smit----.GAM");
  bytes.replace(bytes.find("Ke8\r\n") + 5, 0, "Nf3\r\nNc6\r\nBc4\r\nNf6\r\nO-O\r\n");
  bytes.replace(bytes.find("\r\n 7 \r\n"), 7, "\r\n 12 \r\n");
  fs.replaceFile("/work/games/Smit----.GAM", bytes);
  EXPECT_EQ(Run({"--depth", "2", "/work/games/Smit----.GAM"}), 1);
  EXPECT_NE(err.str().find("ply 11: \"O-O\" is not a legal move by the rules of chess"),
            std::string::npos)
      << err.str();
}

TEST_F(Analyse, UsageErrors) {
  UseFake("good");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--depth", "3", "--movetime", "100", "x.GAM"},
        {"--depth", "0", "x.GAM"},
        {"--threshold", "ten", "x.GAM"},
        {"--fast", "x.GAM"},
        {"-w"}}) {
    EXPECT_EQ(Run(args), 2) << args[0];
    EXPECT_TRUE(err.str().starts_with("mardovex analyse: ")) << err.str();
  }
  EXPECT_EQ(Run({"missing.GAM"}), 1);
  EXPECT_NE(err.str().find("missing.GAM: not read as a game file"), std::string::npos);
}

}  // namespace
}  // namespace mdx
