/*
 * Checks the editor's building blocks on plain values, without a screen or a script. A typed reply
 * is first expanded from its one-letter form, then classified as a command, a move text or
 * something to discard. The result, goto and translation tests call functions that hand back a
 * value, while the list tests change a GameRecord in place. Most cases sit in tables, and a trace
 * names the row that failed.
 */
#include "editor/editor_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/goto_prompt.h"
#include "editor/move_list_edit.h"
#include "editor/translation_choice.h"

namespace mdx {
namespace {

// The whole text must match: "QUITE" is a move text although it begins with "QUIT". The discard
// rule compares whole strings, so "z" is still a move text, while "za" sorts after it and is
// dropped. Bytes compare as unsigned, which puts 0x80 after "z" too.
TEST(EditorCommands, EveryWordIsRecognisedExactly) {
  using enum EditorCommand;
  struct Case {
    std::string text;
    EditorCommand command;
  };
  const Case cases[] = {
      {"DRAW", Draw},
      {"RESIGN", Lost},
      {"FORFEIT", Lost},
      {"TIME", Lost},
      {"MATE", Lost},
      {"1-0", Score},
      {"0-1", Score},
      {"ANNOTATE GAME", Annotate},
      {"SWITCH NOTATION", SwitchNotation},
      {"TURN BOARD", TurnBoard},
      {"GOTO MOVE", Goto},
      {"JUMP TO MOVE", Jump},
      {"MEMORIZE POSITION", Memorize},
      {"NEW GAME", NewGame},
      {"CAPTURED PIECES", CapturedPieces},
      {"INSERT", Insert},
      {"DELETE", Delete},
      {"EXIT", Exit},
      {"STOP", Exit},
      {"QUIT", Exit},
      {"PASS", Pass},
      {std::string(kOpeningReply), Opening},
      {"OPENING", Move},  // typed, the word is a move text like any other
      // Stored entries are not upper-cased: these are move texts.
      {"resign", Move},
      {"Stop", Move},
      {"pass", Move},
      {"E4", Move},
      {"QUITE", Move},
      {"z", Move},
      // Texts sorting before "0" or after "z" are discarded.
      {"", Discard},
      {" e4", Discard},
      {"-e4", Discard},
      {"+", Discard},
      {"!", Discard},
      {"/", Discard},
      {"{", Discard},
      {"|x", Discard},
      {"~", Discard},
      {"za", Discard},
      {"\x80"
       "e4",
       Discard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ClassifyCommand(c.text), c.command);
  }
}

// The full commands come back in mixed case, but ClassifyCommand knows them in capitals, so a
// caller has to upper-case the text between the two calls. No value means that the reply is not a
// short form.
TEST(EditorCommands, ShortForms) {
  struct Case {
    std::string reply;
    std::optional<std::string> command;
  };
  const Case cases[] = {
      {"A", "Annotate game"},
      {"a", "Annotate game"},
      {"G", "Goto move"},
      {"g", "Goto move"},
      {"J", "Jump to move"},
      {"j", "Jump to move"},
      {"T", "Turn board"},
      {"t", "Turn board"},
      {"S", "Switch notation"},
      {"s", "Switch notation"},
      {"Q", "Exit"},
      {"q", "Exit"},
      {"E", "Exit"},
      {"e", "Exit"},
      {"C", "Captured pieces"},
      {"c", "Captured pieces"},
      {"D", "Delete"},
      {"d", "Delete"},
      {"I", "Insert"},
      {"i", "Insert"},
      {"M", "Memorize position"},
      {"m", "Memorize position"},
      {"N", "New Game"},
      {"n", "New Game"},
      {"H", std::nullopt},
      {"@", std::nullopt},
      {"qq", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    EXPECT_EQ(ShortFormCommand(c.reply), c.command);
  }
}

TEST(EditorCommands, ResultsForTheOwner) {
  struct Case {
    std::string ownerColour;
    // 0 is White, 1 is Black. This side is the loser, so an owner playing Black with 0 here has
    // won.
    int sideToMove;
    std::string lost;  // heading 7 after the side to move lost
    std::string oneZero, zeroOne;
  };
  const Case cases[] = {
      {"White", 0, "Loss", "Win", "Loss"},
      {"White", 1, "Win", "Win", "Loss"},
      {"Black", 0, "Win", "Loss", "Win"},
      {"Black", 1, "Loss", "Loss", "Win"},
      {"", 0, "?", "?", "?"},  // no colour: the result stays
      {"white", 1, "?", "?", "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ownerColour + std::to_string(c.sideToMove));
    EXPECT_EQ(ResultAfterLoss(c.ownerColour, c.sideToMove, "?"), c.lost);
    EXPECT_EQ(ResultOfScore(c.ownerColour, "1-0", "?"), c.oneZero);
    EXPECT_EQ(ResultOfScore(c.ownerColour, "0-1", "?"), c.zeroOne);
  }
}

// Move n starts at ply 2n - 1, so "5" gives 9. Targets past the end fall back to White's ply of
// the last move: "50" gives 19 with 20 entries. An empty reply or "0" takes the memorized ply,
// itself capped by the count. Halves round to the even number: "2.5" becomes move 2, ply 3, and
// "3.5" becomes move 4, ply 7. "0.3" is not zero, so it ignores the memorized ply and ends at 0.
TEST(GotoPrompt, TargetPly) {
  struct Case {
    std::string typed;
    int memorized, moveCount;
    int target;
  };
  const Case cases[] = {
      {"5", 0, 21, 9},      {"50", 0, 21, 21}, {"50", 0, 20, 19}, {"", 0, 21, 0},
      {"", 7, 21, 7},       {"0", 5, 21, 5},   {"2.5", 0, 21, 3}, {"3.5", 0, 21, 7},
      {"  4xyz", 0, 21, 7}, {"-3", 0, 21, 0},  {"0.3", 7, 21, 0}, {"99999999999", 0, 21, 21},
      {"1", 0, 1, 1},       {"3", 0, 0, 1},    {"", 9, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(GotoTargetFor(c.typed, c.memorized, c.moveCount), c.target);
  }
  EXPECT_EQ(MoveNumberOfTarget(5), " 3 ");
  // The number is (ply + 1) / 2 without rounding, written with no leading zero.
  EXPECT_EQ(MoveNumberOfTarget(0), " .5 ");
}

TEST(MoveListEdit, InsertAndDeleteAtAPly) {
  GameRecord game;
  for (int i = 1; i <= 9; ++i) game.moves[static_cast<size_t>(i)] = "m" + std::to_string(i);
  game.moveCount = 9;
  // Entries 5 to 9 move up one place, leaving ply 5 empty; the delete below must undo exactly
  // that.
  InsertEntry(game, 5);
  EXPECT_EQ(game.moveCount, 10);
  EXPECT_EQ(game.moves[4], "m4");
  EXPECT_EQ(game.moves[5], "");
  EXPECT_EQ(game.moves[6], "m5");
  EXPECT_EQ(game.moves[10], "m9");
  DeleteEntry(game, 5);
  EXPECT_EQ(game.moveCount, 9);
  for (int i = 1; i <= 9; ++i)
    EXPECT_EQ(game.moves[static_cast<size_t>(i)], "m" + std::to_string(i));
  EXPECT_EQ(game.moves[10], "");
}

TEST(MoveListEdit, CountersOutsideTheListStayInside) {
  GameRecord game;
  game.moveCount = 1;
  DeleteEntry(game, 1);
  DeleteEntry(game, 1);
  EXPECT_EQ(game.moveCount, 1);  // never below 1
  game.moveCount = -1;           // as old files may hold it
  DeleteEntry(game, 1);
  EXPECT_EQ(game.moveCount, -1);
  // Past the count only the entry at the ply goes.
  game.moves[1] = "m1";
  game.moves[2] = "m2";
  game.moves[3] = "Kf3~";
  game.moveCount = 2;
  DeleteEntry(game, 3);
  EXPECT_EQ(game.moveCount, 2);
  EXPECT_EQ(game.moves[2], "m2");
  EXPECT_EQ(game.moves[3], "");
  game.moveCount = kMoveCapacity;
  game.moves[200] = "last";
  EXPECT_TRUE(MoveListFull(game));
  // With a full list the insert must do nothing, or the last entry would be pushed off the end.
  InsertEntry(game, 3);
  EXPECT_EQ(game.moveCount, kMoveCapacity);
  EXPECT_EQ(game.moves[200], "last");
}

// The names form a ring with "None" next to "International numeric". A step of 0 keeps a known
// name and turns an unknown one into "None".
TEST(TranslationChoice, StepsWrapAround) {
  EXPECT_EQ(StepTranslation("None", 1), "Long algebraic");
  EXPECT_EQ(StepTranslation("International numeric", 1), "None");
  EXPECT_EQ(StepTranslation("None", -1), "International numeric");
  EXPECT_EQ(StepTranslation("English descriptive", -1), "Computer algebraic");
  EXPECT_EQ(StepTranslation("Klingon", 0), "None");
  EXPECT_EQ(StepTranslation("English algebraic", 0), "English algebraic");
}

}  // namespace
}  // namespace mdx
