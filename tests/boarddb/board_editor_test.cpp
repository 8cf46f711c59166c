#include "boarddb/board_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "display/board_drawing.h"
#include "display/mouse_input.h"
#include "support/recording_pc.h"
#include "ui/pc/error.h"

namespace mdx {
namespace {

constexpr int kE4 = 29, kE2 = 13, kD4 = 28, kA1 = 1, kH8 = 64;

class BoardEditorTest : public ::testing::Test {
 protected:
  BoardEditorTest() { settings.displayMode = DisplayMode::Monochrome; }

  // Runs the editor on a script; true when it ended, false when it was still waiting as
  // the script ran out.
  bool run(const std::string& script, int boardTurned = 0, int mouseFlag = 2) {
    t = std::make_unique<test::RecordingPc>(script);
    RedrawBoard(t->pc, settings, board, boardTurned);
    try {
      BoardEditor(Ui{t->pc, mouseFlag}, settings, boardTurned, board);
      return true;
    } catch (const InputExhausted&) {
      return false;
    }
  }
  // The letter drawn on the text board for a square.
  std::string drawn(int index, int boardTurned = 0) const {
    const SquareCell cell = TextSquareCell(RankOf(index), FileOf(index), boardTurned);
    return t->text(cell.row, cell.col, 1);
  }
  // The board with the given squares changed from a start.
  static Board With(Board board, std::initializer_list<std::pair<int, SquareCode>> changes) {
    for (auto [index, code] : changes) board[index] = code;
    return board;
  }

  Settings settings;
  Board board = StartPositionBoard();
  std::unique_ptr<test::RecordingPc> t;
};

TEST_F(BoardEditorTest, EntryScreen) {
  run("");
  struct Case {
    int row, col;
    std::string text;
  };
  const Case cases[] = {
      {20, 1, "Board editor: Current color is White"},
      {20, 50, "Eraser is off."},
      {21, 3, "(q)uit"},
      {22, 3, "(C)lear board"},
      {23, 3, "(T)oggle eraser"},
      {24, 3, "(S)witch colors"},
      {25, 1, "Command =  "},
      {21, 30, "Pieces =  (P)awn"},
      {22, 40, "(R)ook"},
      {23, 40, "k(N)ight"},
      {21, 60, "(B)ishop"},
      {22, 60, "(Q)ueen"},
      {23, 60, "(K)ing"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t->text(c.row, c.col, static_cast<int>(c.text.size())), c.text) << c.row;
    EXPECT_EQ(t->pc.screen().at(c.row, c.col).fg, 7);  // the message colours, 7 on 1
    EXPECT_EQ(t->pc.screen().at(c.row, c.col).bg, 1);
  }
  EXPECT_EQ(t->text(20, 37, 43), std::string(13, ' ') + "Eraser is off." + std::string(16, ' '));
}

// q quits at once; Q starts a queen and quits only when Enter follows it alone; E quits;
// e starts a square on the e-file (and e with Enter alone quits, being "E").
TEST_F(BoardEditorTest, QuittingAndTheLettersThatLookLikeIt) {
  struct Case {
    std::string script;
    bool ended;
    Board after;
  };
  const Board start = StartPositionBoard();
  const Case cases[] = {
      {"q", true, start},
      {"Q", false, start},
      {"Q<CR>", true, start},
      {"Qd4<CR>", false, With(start, {{kD4, '5'}})},
      {"E", true, start},
      {"e", false, start},
      {"e4<CR>", false, With(start, {{kE4, '1'}})},
      {"e<CR>", true, start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    board = start;
    EXPECT_EQ(run(c.script), c.ended);
    EXPECT_EQ(board, c.after);
  }
}

TEST_F(BoardEditorTest, ClearEmptiesTheBoardAndItsSquares) {
  for (const std::string script : {"C", "c<CR>", "<Click 22,4>"}) {
    SCOPED_TRACE(script);
    board = StartPositionBoard();
    EXPECT_FALSE(run(script));
    EXPECT_EQ(board, Board());
    for (int i : {kA1, kE2, kH8}) EXPECT_EQ(drawn(i), " ") << i;
  }
}

// Pieces and pawns by keys and clicks, the colour switch and the eraser. Clicks name the
// squares of the text board (e4 is row 10, column 19) and the letters of the legend.
TEST_F(BoardEditorTest, PlacingAndErasing) {
  struct Case {
    std::string script;
    Board after;
  };
  const Board start = StartPositionBoard();
  const Case cases[] = {
      {"Ke4<CR>", With(start, {{kE4, '6'}})},
      {"SKe4<CR>", With(start, {{kE4, '<'}})},
      {"SSRe4<CR>", With(start, {{kE4, '2'}})},
      {"Qe2<CR>", With(start, {{kE2, '5'}})},  // an occupied square takes the new piece
      {"Ke4<CR>Kd4<CR>", With(start, {{kE4, '6'}, {kD4, '6'}})},  // any number of kings
      {"S<Click 10,19>", With(start, {{kE4, '7'}})},              // a click is a pawn
      {"N<Click 10,19>", With(start, {{kE4, '3'}})},              // typing N, clicking e4
      {"<Click 23,61><Click 10,19>", With(start, {{kE4, '6'}})},  // the K of (K)ing
      {"Pe4<CR>", With(start, {{kE4, '1'}})},
      {"Te2<CR>", With(start, {{kE2, '0'}})},
      {"T<Click 14,19><Click 14,19>", With(start, {{kE2, '0'}})},  // erased, then still empty
      {"TS<Click 14,19>", With(start, {{kE2, '0'}})},       // the colour does not stop the eraser
      {"TPe4<CR>", With(start, {{kE4, '1'}})},              // P puts a pawn, eraser or not
      {"TTe4<CR>", With(start, {{kE4, '1'}})},              // the eraser off again
      {"<Click 10,60>Ke4<CR>", With(start, {{kE4, '6'}})},  // right of the board: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    board = start;
    EXPECT_FALSE(run(c.script));
    EXPECT_EQ(board, c.after);
    for (int i = 1; i <= 64; ++i) ASSERT_EQ(drawn(i), PieceLetter(board[i])) << i;
  }
}

TEST_F(BoardEditorTest, ShowsTheColourAndTheEraser) {
  run("S");
  EXPECT_EQ(t->text(20, 1, 41), "Board editor: Current color is Black     ");
  run("SS");
  EXPECT_EQ(t->text(20, 32, 10), "White     ");
  run("T");
  EXPECT_EQ(t->text(20, 50, 20), "Eraser on!" + std::string(10, ' '));
  run("TT");
  EXPECT_EQ(t->text(20, 50, 20), "Eraser off!" + std::string(9, ' '));
}

TEST_F(BoardEditorTest, AClickOnTheTurnedBoardNamesTheTurnedSquare) {
  board = Board();
  EXPECT_FALSE(run("<Click 16,3>", 1));  // the lower-left square of the drawn board
  EXPECT_EQ(board, With(Board(), {{kH8, '1'}}));
  EXPECT_EQ(drawn(kH8, 1), "P");
}

// A text that names no square or no piece changes nothing: a beep, and the editor waits
// for the next command.
TEST_F(BoardEditorTest, TextsNamingNoSquareChangeNothing) {
  for (const std::string script :
       {"a<BS>z9<CR>", "e <CR>", "abc<CR>", "K<BS>xe4<CR>", "Kz9<CR>", "K<BS>ke4<CR>", "Ke<CR>"}) {
    SCOPED_TRACE(script);
    board = StartPositionBoard();
    EXPECT_FALSE(run(script + "Ke4<CR>"));
    // Only the placement after the refused text took effect.
    EXPECT_EQ(board, With(StartPositionBoard(), {{kE4, '6'}}));
    EXPECT_EQ(t->backend.beeps, script == "Ke<CR>" ? 0 : 1);  // a short text is no square
  }
}

// Shown while waiting (the hand over the board, the arrow over the legend, the eraser once
// it is on, the piece while a square is asked), hidden while a command runs, the arrow on
// leaving.
TEST_F(BoardEditorTest, ThePointerWhileWaiting) {
  const std::string script =
      "<Move 5,10><Move 21,5>T<Move 5,10>K<Move 10,60><Move 10,19><Click 10,19><Move 5,10>q";
  ASSERT_TRUE(run(script));
  const auto& seen = t->backend.seen;
  auto shape = [](PointerShape s) { return PointerImageOf(s); };
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_TRUE(seen[i].visible) << i;
  EXPECT_EQ(seen[1].shape, shape(PointerShape::Hand));
  EXPECT_EQ(seen[2].shape, shape(PointerShape::Arrow));
  EXPECT_EQ(seen[4].shape, shape(PointerShape::Eraser));
  EXPECT_EQ(seen[5].shape, shape(PointerShape::WhitePiece));  // the square of "K"
  EXPECT_EQ(seen[6].shape, shape(PointerShape::Enter));
  EXPECT_EQ(seen[9].shape, shape(PointerShape::Eraser));
  EXPECT_FALSE(t->pc.mouse().visible());
  EXPECT_EQ(t->pc.mouse().cursor(), shape(PointerShape::Arrow));
  EXPECT_EQ(board[kE4], '6');
}

TEST_F(BoardEditorTest, WithoutAMouseClicksDoNothing) {
  EXPECT_FALSE(run("<Click 10,19>Ke4<CR>", 0, 0));
  EXPECT_EQ(board, With(StartPositionBoard(), {{kE4, '6'}}));
}

}  // namespace
}  // namespace mdx
