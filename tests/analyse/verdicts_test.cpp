// What an analysis writes: evaluations, moves in the game's notation, and the verdicts
// added to a game's annotations.

#include "analyse/verdicts.h"

#include <gtest/gtest.h>

#include "game/annotation.h"
#include "pgn/game_import.h"
#include "rules/fen.h"
#include "rules/process_move.h"

namespace mdx {
namespace {

// Checks how scores, moves and whole lines turn into text, and how that text becomes a game's
// annotations. The early tests feed literal values to the formatting functions; the later ones
// build a GameRecord, pass it a batch of verdicts and look at the slots, count and pointer that
// AddVerdicts leaves behind. The two halves meet in the text form: a verdict starts with its mark
// and the move, which is how one already standing in the game is recognised.
TEST(Verdicts, ScoreTexts) {
  EXPECT_EQ(ScoreText({false, false, 35}), "+35");
  EXPECT_EQ(ScoreText({false, false, -320}), "-320");
  EXPECT_EQ(ScoreText({false, false, 0}), "0");
  EXPECT_EQ(ScoreText({true, true, 3}), "+M3");
  // A mate's sign comes from the second field, since a distance of 0 has no sign of its own.
  EXPECT_EQ(ScoreText({true, false, 0}), "-M0");
  EXPECT_EQ(VerdictOf(99, 100), "");
  // The threshold itself already counts as a mistake: 99 against 100 gives no mark, 100 does.
  EXPECT_EQ(VerdictOf(100, 100), "?");
  EXPECT_EQ(VerdictOf(300, 100), "??");
}

TEST(Verdicts, MovesInEveryNotation) {
  const Position start = PositionOfBoard(StartPositionBoard());
  // Squares count from a1 = 1 along each rank, so f3 is 2 * 8 + 6 = 22 and e8 is 7 * 8 + 5 = 61.
  const ChessMove knight{7, 22, 0};  // g1f3
  const Position castle = *ParseFen("r3k3/8/8/8/8/8/8/4K3 b q - 0 1").position;
  const ChessMove longCastle{61, 59, 0};  // e8c8, Black at ply 2
  struct Case {
    std::string_view translation;
    const char* knight;
    const char* castle;
  };
  const Case cases[] = {
      {kNone, "Nf3", "O-O-O"},
      {kEnglishAlgebraic, "Nf3", "O-O-O"},
      {kLongAlgebraic, "Ng1f3", "O-O-O"},
      {kComputerAlgebraic, "g1f3", "e8c8"},
      {kInternationalNumeric, "7163", "5838"},
      {kEnglishDescriptive, "N-KB3", "O-O-O"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoveInNotation(start, knight, 1, c.translation), c.knight) << c.translation;
    EXPECT_EQ(MoveInNotation(castle, longCastle, 2, c.translation), c.castle) << c.translation;
  }
  // A line goes on from move to move, the sides taking turns.
  EXPECT_EQ(LineInNotation(start, {{13, 29, 0}, {53, 37, 0}, {7, 22, 0}}, 1, kEnglishDescriptive),
            (std::vector<std::string>{"P-K4", "P-K4", "N-KB3"}));
}

TEST(Verdicts, TextIsCutToWhatAnAnnotationHolds) {
  PlyAnalysis ply;
  ply.afterPlayed = {false, false, -320};
  ply.afterBest = {false, false, 35};
  EXPECT_EQ(VerdictText("??", "Qxb7", ply, "Nf3", {"Nf3", "Nc6", "Bb5"}),
            "?? Qxb7 -320, better Nf3 +35: Nf3 Nc6 Bb5");
  // Uncut, this text would hold the move five times, over 750 characters. The cut has to come
  // after "better ", because IsVerdictOn needs the mark and the played move whole.
  const std::string longMove(150, 'x');
  const std::string text =
      VerdictText("?", longMove, ply, longMove, {longMove, longMove, longMove});
  EXPECT_LE(text.size(), kAnnotationTextLimit);
  EXPECT_TRUE(text.starts_with("? " + longMove + " -320, better ")) << text;
  EXPECT_TRUE(IsVerdictOn(text, longMove));
  // The move is compared as a whole word, so "Qxb" does not match a verdict on "Qxb7".
  EXPECT_FALSE(IsVerdictOn("?? Qxb7 -320", "Qxb"));
  EXPECT_FALSE(IsVerdictOn("Qxb7?? was the mistake", "Qxb7"));
}

// Fills the slots from 1, as the count is raised before each store; slot 0 stays unused.
GameRecord GameWith(std::initializer_list<std::string> annotations, int ply, int pointer) {
  GameRecord game;
  for (const std::string& annotation : annotations)
    game.annotations[static_cast<size_t>(++game.annotationCount)] = annotation;
  game.ply = ply;
  game.annotationPointer = pointer;
  return game;
}

TEST(Verdicts, AddedAtTheirPliesBesideWhatStandsThere) {
  const std::string init = InitAnnotation(StartPositionBoard());
  GameRecord game =
      GameWith({init, " 5  :my own note", " 9  :? Nf3 -150, better d4 0", " 20 :late"}, 12,
               4);  // saved at ply 12: the annotations up to ply 9 shown
  // The verdicts come in no order of ply. Each goes behind what already stands at its ply, so the
  // one for ply 5 follows the player's note.
  const int added = AddVerdicts(game, {{9, 150, "Nf3", "? Nf3 -160, better d4 +5"},
                                       {5, 400, "e4", "?? e4 -400, better d4 0"},
                                       {3, 120, "c4", "? c4 -100, better d4 +20"},
                                       {15, 130, "a3", "? a3 -90, better d4 +40"}});
  EXPECT_EQ(added, 3) << "ply 9 holds a verdict on its move already";
  EXPECT_EQ(game.annotationCount, 7);
  EXPECT_EQ(
      std::vector<std::string>(game.annotations.begin() + 1, game.annotations.begin() + 9),
      (std::vector<std::string>{init, " 3  :? c4 -100, better d4 +20", " 5  :my own note",
                                " 5  :?? e4 -400, better d4 0", " 9  :? Nf3 -150, better d4 0",
                                " 15 :? a3 -90, better d4 +40", " 20 :late", ""}));
  // The pointer is the slot of the next annotation to show. Plies 3 and 5 add two slots before it,
  // so 4 becomes 6, now the slot of ply 15, which lies beyond ply 12.
  EXPECT_EQ(game.annotationPointer, 6) << "still just past the plies passed";
}

TEST(Verdicts, AFullListTakesTheWorstFirst) {
  GameRecord game;
  // 98 entries leave two free slots for three verdicts. The losses of 900 and 500 get them and 120
  // is left out, though its ply comes first.
  for (int i = 1; i <= 98; ++i)
    game.annotations[static_cast<size_t>(i)] = AnnotationPrefix(50) + "x";
  game.annotationCount = 98;
  game.ply = 1;
  game.annotationPointer = 1;
  EXPECT_EQ(
      AddVerdicts(game, {{3, 120, "a", "? a"}, {4, 900, "b", "?? b"}, {60, 500, "c", "?? c"}}), 2);
  EXPECT_EQ(game.annotationCount, 100);
  EXPECT_EQ(game.annotations[1], " 4  :?? b");
  EXPECT_EQ(game.annotations[100], " 60 :?? c");
  EXPECT_EQ(game.annotations[101], "");
  // A full list takes nothing more: even a loss of 1000 pushes out no standing annotation.
  EXPECT_EQ(AddVerdicts(game, {{5, 1000, "d", "?? d"}}), 0);
}

}  // namespace
}  // namespace mdx
