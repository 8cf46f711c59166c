// A game with changes not saved is never dropped without one question, whose default keeps
// it; a game read and not touched, or saved just now, asks nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/game_fixture.h"

namespace mdx::test {
namespace {

const std::string kQuestion = "The game in memory has changes not saved! Drop them (Y/<N>)? ";
const std::string kExitDialog = " Exit MARDOVEX Version 6.00";

class UnsavedChanges : public ::testing::Test {
 protected:
  void SetUp() override {
    run.writeDefaultSettings();
    game.moves = RuyLopezGame(2);  // e4 e5 Stop, saved at ply 1; written with line feeds
                                   // alone, so that a save back over it shows
    run.writeFile("Document.DAT", "1.e4 e5\r\n");
  }
  // The keys on the game as first written (an earlier save may have changed the file).
  int play(const std::string& keys) {
    run.writeFile("RUY.GAM", LineFeedsOnly(game.bytes()));
    return run.run(keys, {"RUY.GAM"});
  }
  bool asked() const { return run.text(20, 1, static_cast<int>(kQuestion.size())) == kQuestion; }
  bool exitDialog() const {
    return run.text(21, 26, static_cast<int>(kExitDialog.size())) == kExitDialog;
  }

  GameFileText game;
  ProgramRun run;
};

// Append replaces the first move with d4: a move of the game's own.
const std::string kMoveChanged = "EAd4<CR>Q<CR>";

TEST_F(UnsavedChanges, AGameReadSteppedThroughOrJustSavedAsksNothing) {
  for (const std::string& keys :
       {std::string("Q"), std::string("EG<CR><CR>Q<CR>Q"), kMoveChanged + "FS<CR>Q"}) {
    play(keys);
    EXPECT_TRUE(exitDialog()) << keys << "\n" << run.screenText();
  }
  run.run("Q");  // no game at all
  EXPECT_TRUE(exitDialog()) << run.screenText();
}

// Each way of dropping the game asks first; Enter keeps it, with its change, as a save then
// shows.
TEST_F(UnsavedChanges, EveryWayOfDroppingTheGameAsksAndEnterKeepsIt) {
  struct Case {
    const char* what;
    std::string drop;  // from the main menu to the question
    std::string back;  // after the answer, back to the main menu
  } cases[] = {
      {"Quit", "Q", ""},
      {"File > Open", "FO<CR>", ""},
      {"Edit > New", "EN", ""},
      {"Edit > Document", "ED<CR>", ""},
      {"Utility > Options", "UO", "Q"},
  };
  for (const Case& c : cases) {
    play(kMoveChanged + c.drop);
    EXPECT_TRUE(asked()) << c.what << "\n" << run.screenText();
    EXPECT_EQ(play(kMoveChanged + c.drop + "<CR>" + c.back + "FS<CR>"), 3) << c.what;
    EXPECT_NE(run.readFile("RUY.GAM").find("\r\nd4\r\ne5\r\n"), std::string::npos)
        << c.what << ": the changed game was kept\n"
        << run.screenText();
  }
}

TEST_F(UnsavedChanges, YDropsTheGame) {
  EXPECT_EQ(play(kMoveChanged + "QY"), 0) << "Quit ends at once, without the Exit dialog";
  EXPECT_EQ(run.text(11, 3, 41), "Thank you for using MARDOVEX Version 6.00");
  play(kMoveChanged + "FO<CR>yFS<CR>");
  EXPECT_EQ(run.readFile("RUY.GAM"), game.bytes()) << "the file read again, its change gone";
}

// An annotation is a change; at the end of a document the menu stands on Quit, and two
// Enters no longer lose the game taken from it.
TEST_F(UnsavedChanges, AnAnnotationAndADocumentsMovesAreChanges) {
  play("EGAnote<CR>Q<CR>Q");
  EXPECT_TRUE(asked()) << run.screenText();
  EXPECT_EQ(play("ED<CR><CR><CR><CR><CR>"), 3);
  EXPECT_EQ(run.text(20, 1, 21), "MARDOVEX Version 6.00") << "kept: the main menu again\n"
                                                          << run.screenText();
  play("ED<CR><CR><CR><CR>");
  EXPECT_TRUE(asked()) << run.screenText();
}

}  // namespace
}  // namespace mdx::test
