// Names code page 437 cannot show: a working directory, game directories and game files
// named in Polish, Russian and Japanese are listed (shown with "?"), opened and saved by
// their own bytes, and a settings file never receives a mangled path.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "program/game_fixture.h"

namespace mdx::test {
namespace {

const std::string kHeader = "MARDOVEX Version 6.00  \u00ab Move # 1 \u00bb  ";
const std::string kLodz =
    "\xc5\x82\xc3\xb3"
    "d\xc5\xba";  // "łódź"; ó is cp437 0xA2

// Eight letters of one alphabet: a name long enough that a save keeps it as it is.
std::string EightOf(const std::string& letter) {
  std::string name;
  for (int i = 0; i < 8; ++i) name += letter;
  return name;
}
const std::string kPolish = EightOf("\xc5\x82");   // ł
const std::string kRussian = EightOf("\xd1\x89");  // щ

// A game whose first move shows which file it came from.
GameFileText GameOpening(const std::string& move, int square, int from) {
  GameFileText game;
  game.moves = {move, "Stop"};
  game.ply = 2;
  game.board[static_cast<size_t>(from)] = '0';
  game.board[static_cast<size_t>(square)] = '1';
  return game;
}
const GameFileText kE4 = GameOpening("e4", 28, 12);
const GameFileText kD4 = GameOpening("d4", 27, 11);

std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name[0] != '.') names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class Names : public ::testing::Test {
 protected:
  // The run's own directory, the working directory, is named outside code page 437 too.
  Names()
      : run("mdx-\xc5\x81\xc3\xb3"
            "d\xc5\xba-\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0-"
            "\xe6\x9d\xb1\xe4\xba\xac-") {
    run.writeDefaultSettings();
  }
  ProgramRun run;
};

TEST_F(Names, ListedWithQuestionMarksOpenedAndSavedByTheirBytes) {
  run.writeFile(kPolish + ".gam", kE4.bytes());
  run.writeFile(kRussian + ".gam", kD4.bytes());
  run.run("FO<F1>");
  EXPECT_EQ(run.text(21, 23, 12), "????????.gam") << run.screenText();
  EXPECT_EQ(run.text(22, 23, 12), "????????.gam") << run.screenText();

  // The second in the list is the Russian one: its d4 is on the board.
  run.run("FO<F1><Down><CR>");
  EXPECT_EQ(run.text(20, 1, 48), kHeader + "./???????? ") << run.screenText();
  EXPECT_EQ(run.text(10, 15, 1), "P") << "d4\n" << run.screenText();
  EXPECT_EQ(run.text(10, 19, 1), " ") << "not e4";

  // Saved again, it goes back to its own file, with the same bytes.
  run.run("FO<F1><Down><CR>FS<CR>");
  EXPECT_EQ(FilesIn(run.dir()),
            (std::vector<std::string>{"mardovex.dat", kPolish + ".gam", kRussian + ".gam"}));
  EXPECT_EQ(run.readFile(kRussian + ".gam"), kD4.bytes());
  EXPECT_EQ(run.readFile(kPolish + ".gam"), kE4.bytes());
}

// The argument is the system's UTF-8: "café" is found as File > Open finds it, and a
// directory named outside code page 437 is reached, saved to and kept in the settings.
TEST_F(Names, CommandLineGameAndItsDirectory) {
  run.writeFile("caf\xc3\xa9.gam", kE4.bytes());
  run.run("", {"caf\xc3\xa9.gam"});
  EXPECT_EQ(run.text(20, 1, 44), kHeader + "./caf\u00e9 ") << run.screenText();
  EXPECT_EQ(run.text(10, 19, 1), "P") << "e4";

  run.writeFile(kLodz + "/" + kRussian + ".gam", kD4.bytes());
  const std::string argument = kLodz + "/" + kRussian + ".gam";
  run.run("", {argument});
  EXPECT_EQ(run.text(20, 38, 14), "?\u00f3d?/???????? ") << run.screenText();
  EXPECT_EQ(run.text(10, 15, 1), "P") << "d4";
  run.run("FS", {argument});
  EXPECT_EQ(run.text(20, 1, 24), "Save Game Utility: ?\u00f3d?/") << run.screenText();
  EXPECT_NE(run.row(21).find("Filename = ????????.GAM"), std::string::npos) << run.screenText();
  run.run("FS<CR>", {argument});
  EXPECT_EQ(FilesIn(run.dir() / kLodz), std::vector<std::string>{kRussian + ".gam"});
  EXPECT_EQ(run.readFile(argument), kD4.bytes());

  // The options screen shows the directory with "?" and stores its bytes; the next start
  // finds the game there (the only one, so F1 takes it at once).
  run.run("UO", {argument});
  EXPECT_EQ(run.text(21, 4, 25), "Default directory = ?\u00f3d?/") << run.screenText();
  run.run("UO<CR><CR><CR><CR>", {argument});
  EXPECT_EQ(FileLines(run.readFile("mardovex.dat"))[0],
            "\x01\xc5\x82\xa2"
            "d\x01\xc5\xba/");
  run.run("FO<F1>");
  EXPECT_EQ(run.text(20, 38, 14), "?\u00f3d?/???????? ") << run.screenText();
  EXPECT_EQ(run.text(10, 15, 1), "P") << "d4";
}

// The working directory is "./": a game named on the command line without a directory is
// saved there, and the options screen stores "./", never the directory's mangled name.
TEST_F(Names, WorkingDirectoryIsHeldAsDotSlash) {
  run.run("<CR>FS<CR>", {"kasp.gam"});  // the missing game is reported first
  EXPECT_TRUE(run.exists("kasp----.GAM")) << run.screenText();
  run.run("<CR>UO<CR><CR><CR><CR>", {"kasp.gam"});
  EXPECT_EQ(FileLines(run.readFile("mardovex.dat"))[0], "./");
}

}  // namespace
}  // namespace mdx::test
