// Utility > ASCII Cvt on an in-memory file system: the prompts, the files written, a
// cancelled conversion, names already taken and the closing summary.

#include "import/convert_ascii_file.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game_file.h"
#include "support/keyed_pc.h"
#include "ui/pc/error.h"

namespace mdx {
namespace {

const std::string kGame = "BG\r\ne4 e5\r\nEG\r\nBG\r\nd4\r\nEG\r\n";

struct Rig : test::KeyedPc {
  Rig() {
    values.directory = "./";
    values.name = "GAMES";
    values.extension = "TXT";
  }
  // Runs the conversion; waited is set when it stopped waiting for a key (the summary does).
  void run() {
    try {
      ConvertAsciiFile(Ui{pc, 0, DisplayMode::Monochrome}, values);
    } catch (const InputExhausted&) {
      waited = true;
    }
  }
  // Converts the text as GAMES.TXT with Enter at the picker and both fields.
  void runWithDefaults(const std::string& text) {
    fs->replaceFile("/work/GAMES.TXT", text);
    enter();
    enter();
    enter();
    run();
  }
  bool has(const std::string& name) { return fs->exists("/work/" + name); }
  std::string file(const std::string& name) { return fs->readFile("/work/" + name); }
  ImportValues values;
  bool waited = false;
};

TEST(ConvertAsciiFile, KeepsTheOfferedBaseAndNumberOnEnter) {
  Rig rig;
  rig.fs->replaceFile("/work/games.txt", kGame);
  rig.enter();  // the picker's file
  rig.enter();  // base name ASC-
  rig.enter();  // starting number 1
  rig.run();
  EXPECT_EQ(rig.text(20, 1, 48), "Conversion done: 2 games written, 0 not written.");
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
  rig.type("KA\r");  // base name, padded with "-"
  rig.type("0\r");   // refused: asked again
  rig.type("00\r");  // refused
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

TEST(ConvertAsciiFile, NoGameFileIsReplacedTheInputIncluded) {
  // A first conversion left asc----1.gam (in lower case); the input is ASC----3.GAM. The
  // second conversion, all defaults, takes the free numbers 2 and 4.
  Rig rig;
  rig.values.name = "ASC----3";
  rig.values.extension = "GAM";
  rig.fs->replaceFile("/work/asc----1.gam", "first game");
  rig.fs->replaceFile("/work/ASC----3.GAM", kGame);
  rig.enter();
  rig.enter();
  rig.enter();
  rig.run();
  EXPECT_EQ(rig.file("asc----1.gam"), "first game");
  EXPECT_EQ(rig.file("ASC----3.GAM"), kGame);
  EXPECT_EQ(ParseGameFile(rig.file("ASC----2.GAM")).moves[1], "e4");
  EXPECT_EQ(ParseGameFile(rig.file("ASC----4.GAM")).moves[1], "d4");
  EXPECT_EQ(rig.text(20, 1, 73),
            "Conversion done: 2 games written (2 under a later number), 0 not written.");
  EXPECT_TRUE(rig.waited);
}

TEST(ConvertAsciiFile, EscapeAtEitherFieldWritesNothing) {
  for (const std::string keys : {"\x1b", "AB\x1b", "\r\x1b", "\r5\x1b"}) {
    Rig rig;
    rig.fs->replaceFile("/work/GAMES.TXT", kGame);
    rig.enter();  // the picker's file
    rig.type(keys);
    rig.run();
    EXPECT_FALSE(rig.waited) << keys;
    EXPECT_TRUE(rig.fs->list("/work").size() == 1) << keys;
  }
}

TEST(ConvertAsciiFile, TheBaseNameTakesOnlyWhatAFileNameHoldsAndNoLeadingDash) {
  Rig rig;
  rig.fs->replaceFile("/work/GAMES.TXT", kGame);
  rig.enter();
  // Refused: "*", a leading "-", "?", ":", "/", "." and a blank; Enter on the empty field;
  // a fifth character. Taken: "K", "-" after it, "2", "x".
  rig.type("*-?:/. \rK-2x9\r");
  rig.enter();
  rig.run();
  EXPECT_TRUE(rig.has("K-2x---1.GAM"));
  EXPECT_TRUE(rig.has("K-2x---2.GAM"));
  EXPECT_EQ(rig.fs->list("/work").size(), 3u);
}

TEST(ConvertAsciiFile, EndsWithASummaryOfTheGamesNotWrittenThatWaitsForAKey) {
  // Six games: one too long, two cut short by a BG, one left open at the end.
  std::string text = "BG\r\ne4\r\nEG\r\nBG\r\n";
  for (int i = 0; i < 200; ++i) text += "e4\r\n";
  text += "EG\r\nBG\r\nd4\r\nBG\r\nc4\r\nBG\r\nf4\r\nEG\r\nBG\r\ng4\r\n";
  Rig rig;
  rig.runWithDefaults(text);
  EXPECT_TRUE(rig.waited);
  EXPECT_EQ(rig.text(20, 1, 48), "Conversion done: 2 games written, 4 not written:");
  EXPECT_EQ(rig.text(21, 1, 36), "  1 not written: more than 199 moves");
  EXPECT_EQ(rig.text(22, 1, 40), "  2 not written: a BG came before its EG");
  EXPECT_EQ(rig.text(23, 1, 44), "  1 not written: the file ends before its EG");
  EXPECT_EQ(rig.text(24, 1, 25), "Press any key to continue");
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

// A marked-up file larger than any file the program reads whole converts line by line; a
// single line past that size is refused naming the file.
TEST(ConvertAsciiFile, AFileOfAnySizeConvertsLineByLine) {
  std::string text = "BG\r\ne4 e5\r\nEG\r\n";
  while (text.size() <= (size_t{9} << 20)) text += "Notes between the games\r\n";
  text += "BG\nd4\rEG";
  Rig rig;
  rig.runWithDefaults(text);
  EXPECT_EQ(ParseGameFile(rig.file("ASC----1.GAM")).moves[2], "e5");
  EXPECT_EQ(ParseGameFile(rig.file("ASC----2.GAM")).moves[1], "d4");

  // A CR LF cut apart by the reader's 64 KiB blocks ends one line, not two: the date still
  // goes to heading 2.
  const std::string head = "BG\r\nBH\r\nClub";
  Rig cut;
  cut.runWithDefaults(head + std::string(65535 - head.size(), ' ') +
                      "\r\n1989\r\nRuy\r\nEH\r\ne4\r\nEG\r\n");
  EXPECT_EQ(ParseGameFile(cut.file("ASC----1.GAM")).headings[2], "1989");

  Rig longLine;
  try {
    longLine.runWithDefaults("BG\r\n" + std::string((size_t{8} << 20) + 1, 'e'));
    ADD_FAILURE() << "the line was taken";
  } catch (const FileError& error) {
    EXPECT_EQ(error.code(), kErrorOutOfMemory);
    EXPECT_EQ(error.path(), "./GAMES.TXT");
  }
}

}  // namespace
}  // namespace mdx
