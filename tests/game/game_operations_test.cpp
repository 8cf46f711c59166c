/*
 * Checks how a game record and its editor state are rewound, emptied and given a new starting
 * board, and how names for game files are proposed and padded. The record tests start from a game
 * and an editor in mid-use, so a field that an operation forgets to reset, or wrongly touches,
 * shows in the comparison. StoreStartingBoard writes the annotation that ResetToInitialPosition
 * reads back, and one test follows that round trip. The naming tests are tables of inputs and
 * results and use no game record.
 */
#include "game/game_operations.h"

#include <gtest/gtest.h>

#include "game/annotation.h"
#include "game/game_names.h"
#include "ui/pc/cp437.h"

namespace mdx {
namespace {

// Squares are counted from 1. The two codes stand where the standard position has them too, but
// with the other squares empty the board differs from both an empty and a standard one.
Board TwoKings() {
  Board board;
  board[5] = '6';
  board[61] = '<';
  return board;
}

// A game under way: headings, moves, annotations, counters and editor state not at rest.
GameRecord GameInProgress() {
  GameRecord game;
  game.headings[3] = "Smith";
  game.headings[6] = "White";
  game.ownerName = "Owner";
  game.moves[1] = "e2-e4";
  game.moves[2] = "e7-e5";
  // The count reaches one entry past the two moves filled in and equals the ply. An emptied game
  // likewise has a count of 1 with moves[1] empty.
  game.moveCount = 3;
  game.annotations[1] = " 2  :Sharp";
  game.annotationCount = 1;
  game.annotationPointer = 2;
  game.ply = 3;
  game.board = TwoKings();
  return game;
}

// The first four values must be replaced by a reset; the last three must survive it.
EditorState EditorInProgress() {
  EditorState editor;
  editor.sideToMove = 1;
  editor.scoreRow = 9;
  editor.redisplayFlag = 1;
  editor.documentMode = 2;
  editor.gotoTarget = 5;
  editor.memorizedPly = 4;
  editor.boardTurned = 1;
  return editor;
}

// Fits only a state that came from EditorInProgress, since 5, 4 and 1 are the values set there and
// kept through the reset.
void ExpectEditorReset(const EditorState& editor) {
  EXPECT_EQ(editor.sideToMove, 0);
  EXPECT_EQ(editor.scoreRow, 3);
  EXPECT_EQ(editor.redisplayFlag, 0);
  EXPECT_EQ(editor.documentMode, 0);
  EXPECT_EQ(editor.gotoTarget, 5);
  EXPECT_EQ(editor.memorizedPly, 4);
  EXPECT_EQ(editor.boardTurned, 1);
}

TEST(ResetToInitialPosition, WithoutInitAnnotationTakesTheStartPosition) {
  GameRecord game = GameInProgress();
  EditorState editor = EditorInProgress();
  ResetToInitialPosition(game, editor);
  EXPECT_EQ(game.board, StartPositionBoard());
  EXPECT_EQ(game.ply, 1);
  EXPECT_EQ(game.annotationPointer, 1);
  // Rewinding leaves the moves and their count alone, so the game can be replayed from ply 1.
  EXPECT_EQ(game.moveCount, 3);
  EXPECT_EQ(game.moves[2], "e7-e5");
  ExpectEditorReset(editor);
}

TEST(ResetToInitialPosition, WithInitAnnotationTakesItsBoardAndSkipsIt) {
  GameRecord game = GameInProgress();
  game.annotations[1] = InitAnnotation(TwoKings());
  // With the standard board in place beforehand, the two kings can only come from the annotation.
  game.board = StartPositionBoard();
  EditorState editor = EditorInProgress();
  ResetToInitialPosition(game, editor);
  EXPECT_EQ(game.board, TwoKings());
  EXPECT_EQ(game.ply, 1);
  EXPECT_EQ(game.annotationPointer, 2);
  ExpectEditorReset(editor);
}

// Only annotation 1 beginning " 0  :Init  = " is the starting position: a first comment at
// ply 1 that begins "Init" is text, and the standard position stands.
TEST(ResetToInitialPosition, AFirstCommentBeginningInitIsText) {
  struct Case {
    const char* first;
    bool start;
  } cases[] = {
      {" 1  :Initiative for White", false},
      {" 0  :Initially equal", false},
      {" 0  :Init", false},
      {" 0  :Init  = 26", true},  // a short one: the missing squares are empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    GameRecord game = GameInProgress();
    game.annotations[1] = c.first;
    EditorState editor = EditorInProgress();
    ResetToInitialPosition(game, editor);
    Board expected = StartPositionBoard();
    // The text after the prefix is read one code per square from square 1: "26" fills squares 1
    // and 2, and squares 3 to 64 stay empty.
    if (c.start) {
      expected = Board();
      expected[1] = '2';
      expected[2] = '6';
    }
    EXPECT_EQ(game.board, expected);
    EXPECT_EQ(game.annotationPointer, c.start ? 2 : 1);
  }
}

TEST(ClearGame, EmptiesTheListsAndKeepsHeadingsAndOwner) {
  GameRecord game = GameInProgress();
  // Every entry is filled, far past the counts of 3 and 1, so clearing only the counted entries
  // would leave text behind.
  for (auto& move : game.moves) move = "x";
  for (auto& annotation : game.annotations) annotation = " 1  :x";
  EditorState editor = EditorInProgress();
  ClearGame(game, editor);
  for (const auto& move : game.moves) EXPECT_EQ(move, "");
  for (const auto& annotation : game.annotations) EXPECT_EQ(annotation, "");
  EXPECT_EQ(game.moveCount, 1);
  EXPECT_EQ(game.annotationCount, 0);
  EXPECT_EQ(game.ply, 1);
  EXPECT_EQ(game.annotationPointer, 1);
  EXPECT_EQ(game.board, StartPositionBoard());
  EXPECT_EQ(game.headings[3], "Smith");
  EXPECT_EQ(game.headings[6], "White");
  EXPECT_EQ(game.ownerName, "Owner");
  ExpectEditorReset(editor);
}

TEST(StoreStartingBoard, MakesTheBoardTheStartOfANewGame) {
  GameRecord game = GameInProgress();
  StoreStartingBoard(game);
  // One code per square makes 4 + 1 + 55 + 1 + 3 = 64 characters, with '0' for an empty square.
  EXPECT_EQ(game.annotations[1], " 0  :Init  = " + std::string(4, '0') + "6" +
                                     std::string(55, '0') + "<" + std::string(3, '0'));
  EXPECT_EQ(game.annotationCount, 1);
  EXPECT_EQ(game.annotationPointer, 2);
  EXPECT_EQ(game.moveCount, 1);
  EXPECT_EQ(game.ply, 1);
  EXPECT_EQ(game.moves[1], "");
  EXPECT_EQ(game.moves[2], "");
  EXPECT_EQ(game.board, TwoKings());
  EXPECT_EQ(game.headings[3], "Smith");

  // Replaying the stored game starts from the stored board.
  game.board = StartPositionBoard();
  EditorState editor;
  ResetToInitialPosition(game, editor);
  EXPECT_EQ(game.board, TwoKings());
  EXPECT_EQ(game.annotationPointer, 2);
}

// A game name other than "" or "*" is taken as it is. Otherwise the first four characters of the
// opponent, padded on the right, meet the last four of the date, padded on the left: "Li" and "7"
// give "Li--" and "---7".
TEST(DefaultGameName, ProposesTheGamesNameOrOneFromOpponentAndDate) {
  struct Case {
    const char* gameName;
    const char* opponent;
    const char* date;
    const char* proposal;
  };
  for (const Case& c :
       {Case{"", "Smith", "1989-12", "Smit9-12"}, Case{"*", "Li", "7", "Li-----7"},
        Case{"", "", "", "_-------"}, Case{"", "Kasparov", "999999", "Kasp9999"},
        Case{"KASP----", "Smith", "1989-12", "KASP----"},
        Case{"longname9", "Smith", "1", "longname9"},
        // Headings give no dots, separators or wildcards to a name.
        Case{"", "Dr. No", "12.05.89", "Dr- 5-89"}, Case{"", "A/B\\", "1:2*?", "A-B--2--"},
        Case{"my.game", "Smith", "1", "my.game"},
        // Never a name starting with "-", which commands would read as an option.
        Case{"", "?wie", "1-01", "_wie1-01"}, Case{"", "", "1989-12-31", "_---2-31"}}) {
    SCOPED_TRACE(c.proposal);
    std::array<std::string, 9> headings;
    headings[3] = c.opponent;
    headings[2] = c.date;
    EXPECT_EQ(DefaultGameName(c.gameName, headings), c.proposal);
  }
}

// Padding goes up to 8 characters and nothing is cut. Unlike the proposed name, an empty one
// becomes dashes only, with no leading "_".
TEST(SaveGameName, PadsShortNamesWithDashesAndKeepsLongOnes) {
  EXPECT_EQ(SaveGameName("KASP"), "KASP----");
  EXPECT_EQ(SaveGameName(""), "--------");
  EXPECT_EQ(SaveGameName("Smit9-12"), "Smit9-12");
  EXPECT_EQ(SaveGameName("Tournament1"), "Tournament1");
  // A character outside code page 437 is held in several bytes but pads as one.
  const std::string held = HeldName("\xd1\x89\xd1\x89");  // two Cyrillic letters
  EXPECT_EQ(SaveGameName(held), held + "------");
}

}  // namespace
}  // namespace mdx
