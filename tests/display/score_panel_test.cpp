#include "display/score_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "display/score_frame.h"
#include "ui/backend/headless/scripted_pc.h"

namespace mdx {
namespace {

class ScorePanelTest : public ::testing::Test {
 protected:
  ScorePanelTest() : t_(MakeScriptedPc("")) {
    settings_.displayMode = DisplayMode::Monochrome;
    settings_.translation = "English algebraic";
    ctx_.gameName = "KASP----";
    DrawScoreFrame(Ui{.pc = pc(), .displayMode = mode()});
  }
  Pc& pc() { return t_->pc; }
  DisplayMode mode() const { return settings_.displayMode; }
  GameRecord& game() { return ctx_.game; }
  // Entries 1..n hold "w<move>" for White and "b<move>" for Black.
  void fillMoves(int n) {
    for (int i = 1; i <= n; ++i)
      game().moves[static_cast<size_t>(i)] = (i % 2 ? "w" : "b") + std::to_string((i + 1) / 2);
  }
  std::string text(int r, int c, int n) const { return t_->text(r, c, n); }

  std::unique_ptr<ScriptedPc> t_;
  Settings settings_;
  GameContext ctx_;
};

TEST_F(ScorePanelTest, EntryMarkerStandsAtTheSidesColumn) {
  struct Case {
    int ply;
    int numberColumn;  // where the move number text starts, 0 for Black
    std::string numberText;
    int markColumn;
  };
  const Case cases[] = {
      {1, 47, " 1) ", 51},   {2, 0, "", 65},  {17, 47, " 9) ", 51},
      {19, 46, " 10) ", 51}, {20, 0, "", 65}, {199, 46, " 100)", 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ply);
    DrawScoreFrame(Ui{.pc = pc(), .displayMode = mode()});
    ShowEntryMarker(Ui{.pc = pc(), .displayMode = mode()}, game(), c.ply, 5);
    if (c.numberColumn != 0) {
      EXPECT_EQ(text(5, c.numberColumn, static_cast<int>(c.numberText.size())), c.numberText);
    }
    EXPECT_EQ(text(5, c.markColumn, 1), "?");
    EXPECT_EQ(text(5, c.markColumn + 1, 78 - c.markColumn), std::string(78 - c.markColumn, ' '));
    EXPECT_EQ(text(5, 79, 1), "\xB3");  // the frame stays
  }
}

TEST_F(ScorePanelTest, EntryMarkerShowsTheStoredTextOverTheMark) {
  fillMoves(3);
  game().moves[3] = "Kf3~";
  // The rest of the line is cleared, a stored text covers the "?".
  pc().screen().locate(4, 50);
  pc().screen().print(std::string(28, 'X'));
  ShowEntryMarker(Ui{.pc = pc(), .displayMode = mode()}, game(), 3, 4);
  EXPECT_EQ(text(4, 47, 32), " 2) Kf3~" + std::string(24, ' '));
}

TEST_F(ScorePanelTest, OpeningAGameListsTheMovesSoFar) {
  struct Case {
    int ply;
    int entryRow;
    std::string row3;  // columns 46..53
    int blackRow;      // a row holding a Black move, and that move's text
    std::string blackText;
  };
  const Case cases[] = {
      {9, 7, "  1) w1 ", 6, "b4"},    // White to move: plies 1..9 on rows 3..7
      {10, 7, "  1) w1 ", 7, "b5"},   // Black to move: Black's entry shares row 7
      {31, 8, " 11) w11", 7, "b15"},  // plies 21..31; White's entry for move 16 on row 8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ply);
    DrawScoreFrame(Ui{.pc = pc(), .displayMode = mode()});
    fillMoves(c.ply);
    EXPECT_EQ(ShowMovesSoFar(Ui{.pc = pc(), .displayMode = mode()}, game(), c.ply), c.entryRow);
    EXPECT_EQ(text(3, 46, 8), c.row3);
    EXPECT_EQ(text(c.blackRow, 65, static_cast<int>(c.blackText.size())), c.blackText);
  }
}

TEST_F(ScorePanelTest, ScoreLinesKeepTheBracketInColumn49) {
  fillMoves(200);
  const int row = ShowScoreLines(Ui{.pc = pc(), .displayMode = mode()}, game(), 17, 20, 3);
  EXPECT_EQ(row, 5);
  EXPECT_EQ(text(3, 46, 22), "  9) w9" + std::string(12, ' ') + "b9 ");
  EXPECT_EQ(text(4, 46, 8), " 10) w10");
  ShowScoreLines(Ui{.pc = pc(), .displayMode = mode()}, game(), 199, 200, 6);
  EXPECT_EQ(text(6, 46, 9), " 100) w10");  // move 100: the text moves one column right
  EXPECT_EQ(text(6, 65, 4), "b100");
}

TEST_F(ScorePanelTest, PagingAtBlacksFifteenthMove) {
  fillMoves(30);
  ShowScoreLines(Ui{.pc = pc(), .displayMode = mode()}, game(), 1, 30, 3);
  // Black's 15th move completed row 17; White's entry for move 16 repages the panel.
  const int row = RepageScorePanel(Ui{.pc = pc(), .displayMode = mode()}, game(), 31);
  EXPECT_EQ(row, 12);
  EXPECT_EQ(text(3, 47, 6), " 7) w7");
  EXPECT_EQ(text(11, 46, 9), " 15) w15 ");
  EXPECT_EQ(text(11, 65, 3), "b15");
  EXPECT_EQ(text(13, 46, 33), std::string(33, ' '));  // the old lines are gone
}

TEST_F(ScorePanelTest, ALongStoredEntryNeitherWrapsNorScrolls) {
  game().moves[2] = std::string(40, 'x');
  ShowPly(Ui{.pc = pc(), .displayMode = mode()}, game(), 2, 17);
  EXPECT_EQ(text(17, 65, 16), std::string(16, 'x'));
  EXPECT_EQ(text(18, 45, 1), "\xC0");  // the bottom of the frame is still in its place
  EXPECT_EQ(text(2, 45, 1), "\xDA");
}

TEST_F(ScorePanelTest, LegendAndStatusLine) {
  ShowEditorLegend(pc(), ctx_, settings_);
  EXPECT_EQ(text(20, 1, 28), "Notation = English algebraic");
  EXPECT_EQ(text(20, 40, 19), "Gamefile = KASP----");
  EXPECT_EQ(text(21, 3, 50), "(Q)uit" + std::string(14, ' ') + "(S)witch notation" +
                                 std::string(3, ' ') + "(N)ew game");
  EXPECT_EQ(text(23, 3, 33), "(C)aptured pieces   (I)nsert move");
  EXPECT_EQ(text(25, 3, 39), "(J)ump to move n    (M)emorize position");
  EXPECT_EQ(pc().screen().windowTop(), 2);  // the score window is selected again
  EXPECT_EQ(pc().screen().windowBottom(), 18);
}

// Records what the rules print through the view: the text on the editor's current row,
// after 14 blanks from the column.
TEST_F(ScorePanelTest, BoardViewPrintsMovesOnTheCurrentRow) {
  ScreenBoardView view(pc(), ctx_.editor, settings_);
  ctx_.editor.scoreRow = 6;
  pc().screen().locate(6, 65);
  pc().screen().print("Qxxxxxxxxxxxxx");
  view.showScoreText(65, "Nf6");
  EXPECT_EQ(text(6, 65, 14), "Nf6" + std::string(11, ' '));
  view.drawSquare(4, 5, '1');  // e4 in the text board: row 10, column 19
  EXPECT_EQ(text(10, 19, 1), "P");
}

}  // namespace
}  // namespace mdx
