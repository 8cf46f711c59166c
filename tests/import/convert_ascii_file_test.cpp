// Utility > ASCII Cvt on an in-memory file system: the prompts, the files written, a
// cancelled picker and a game that would replace its own input.

#include "import/convert_ascii_file.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game_file.h"
#include "support/keyed_pc.h"

namespace mdx {
namespace {

const std::string kGame = "BG\r\ne4 e5\r\nEG\r\nBG\r\nd4\r\nEG\r\n";

struct Rig : test::KeyedPc {
  Rig() {
    values.directory = "./";
    values.name = "GAMES";
    values.extension = "TXT";
  }
  void run() { ConvertAsciiFile(pc, 0, DisplayMode::Monochrome, values); }
  bool has(const std::string& name) { return fs->exists("/work/" + name); }
  std::string file(const std::string& name) { return fs->readFile("/work/" + name); }
  ImportValues values;
};

TEST(ConvertAsciiFile, KeepsTheOfferedBaseAndNumberOnEnter) {
  Rig rig;
  rig.fs->replaceFile("/work/games.txt", kGame);
  rig.enter();  // the picker's file
  rig.enter();  // base name ASC-
  rig.enter();  // starting number 1
  rig.run();
  EXPECT_EQ(rig.text(20, 1, 29), "Beginning extraction process!");
  EXPECT_EQ(rig.text(21, 1, 22), "Writing ./ASC----1.GAM");
  EXPECT_EQ(rig.text(22, 1, 22), "Writing ./ASC----2.GAM");
  ASSERT_TRUE(rig.has("ASC----1.GAM") && rig.has("ASC----2.GAM"));
  const GameRecord first = ParseGameFile(rig.file("ASC----1.GAM"));
  EXPECT_EQ(first.moveCount, 2);
  EXPECT_EQ(first.moves[2], "e5");
  EXPECT_EQ(ParseGameFile(rig.file("ASC----2.GAM")).moves[1], "d4");
}

TEST(ConvertAsciiFile, TypedBaseNameAndARefusedNumberAskedAgain) {
  Rig rig;
  rig.fs->replaceFile("/work/GAMES.TXT", kGame);
  rig.enter();
  rig.type("KA\r");   // base name, padded with "-"
  rig.type("0\r");    // refused: asked again
  rig.type("2.5\r");  // refused
  rig.type("98\r");
  rig.run();
  EXPECT_TRUE(rig.has("KA----98.GAM"));
  EXPECT_TRUE(rig.has("KA----99.GAM"));
  EXPECT_FALSE(rig.has("KA-----0.GAM"));
}

TEST(ConvertAsciiFile, ACancelledPickerChangesNothing) {
  Rig rig;
  rig.fs->replaceFile("/work/GAMES.TXT", kGame);
  rig.escape();
  rig.run();
  EXPECT_EQ(rig.values.extension, "TXT");
  EXPECT_EQ(rig.values.name, "GAMES");
  EXPECT_FALSE(rig.has("ASC----1.GAM"));
}

TEST(ConvertAsciiFile, NoGameReplacesTheFileBeingRead) {
  Rig rig;
  rig.values.name = "asc----1";
  rig.values.extension = "gam";
  rig.fs->replaceFile("/work/asc----1.gam", kGame);
  rig.enter();
  rig.enter();
  rig.enter();
  rig.run();
  EXPECT_EQ(rig.file("asc----1.gam"), kGame);
  EXPECT_TRUE(rig.has("ASC----2.GAM"));
  EXPECT_EQ(rig.text(21, 1, 65),
            "Game ---1 not written: ./ASC----1.GAM is the file being converted");
}

TEST(ConvertAsciiFile, ReadsUtf8WithItsMark) {
  Rig rig;
  // The mark before the first "BG", an en dash in castling, a figurine knight.
  rig.fs->replaceFile("/work/GAMES.TXT",
                      "\xEF\xBB\xBF"
                      "BG\n1.e4 e5 2.\xE2\x99\x98"
                      "f3 O\xE2\x80\x93O\rEG\n");
  rig.enter();
  rig.enter();
  rig.enter();
  rig.run();
  ASSERT_TRUE(rig.has("ASC----1.GAM"));
  const GameRecord game = ParseGameFile(rig.file("ASC----1.GAM"));
  ASSERT_EQ(game.moveCount, 4);
  EXPECT_EQ(game.moves[3], "Nf3");
  EXPECT_EQ(game.moves[4], "O-O");
}

}  // namespace
}  // namespace mdx
