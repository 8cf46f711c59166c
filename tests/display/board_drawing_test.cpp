// The text-mode main screen: mode names, palette, labels, squares, frames and windows.

#include "display/board_drawing.h"

#include <gtest/gtest.h>

#include "display/display_failure.h"
#include "display/display_mode.h"
#include "display/printed_cell.h"
#include "display/score_frame.h"
#include "display/screen_layout.h"
#include "support/display_mode_print.h"
#include "support/keyed_pc.h"

namespace mdx {
namespace {

using test::KeyedPc;

// Palette entry i holds 10 + i, so a colour loaded into the wrong slot shows up as a wrong number
// in the tests that read the palette back.
Settings WithMode(DisplayMode mode) {
  Settings s;
  s.displayMode = mode;
  s.palette = {10, 11, 12, 13, 14, 15, 16};
  return s;
}

TEST(DisplayMode, PaletteLoadedOnlyInEgaTextMode) {
  KeyedPc t;
  Settings ega = WithMode(DisplayMode::EgaText);
  SetDisplayMode(t.pc, ega);
  EXPECT_EQ(ega.displayMode, DisplayMode::EgaText);
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(t.pc.paletteEntry(i), 10 + i) << i;
  // The settings carry seven entries, 0 to 6, so slot 7 is the first that must keep its default.
  EXPECT_EQ(t.pc.paletteEntry(7), DefaultEgaColour(7));

  KeyedPc m;
  // Unset is resolved by SetDisplayMode and written back into the settings, which is why they are
  // passed as a variable and read again afterwards. The custom palette must then have no effect on
  // any of the 16 slots.
  Settings mono = WithMode(DisplayMode::Unset);
  SetDisplayMode(m.pc, mono);
  EXPECT_EQ(mono.displayMode, DisplayMode::Monochrome);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(m.pc.paletteEntry(i), DefaultEgaColour(i)) << i;
}

TEST(DisplayMode, GraphicsModesFailWithError5AsADisplayFailure) {
  for (DisplayMode mode : {DisplayMode::Cga, DisplayMode::Ega}) {
    // BoardRig sets backend.graphics before it asks for these modes. Here it keeps its default,
    // and the mode change has to throw.
    KeyedPc t;
    Settings s = WithMode(mode);
    try {
      SetDisplayMode(t.pc, s);
      ADD_FAILURE() << mode << " was set up";
    } catch (const DisplayFailure& failure) {
      EXPECT_EQ(failure.code(), kErrorIllegalFunctionCall) << mode;
    }
  }
  // A palette value the EGA cannot show fails the same way.
  KeyedPc t;
  Settings s = WithMode(DisplayMode::EgaText);
  // EGA colour numbers have six bits, 0 to 63, so 64 is the smallest value out of range.
  s.palette[3] = 64;
  EXPECT_THROW(SetDisplayMode(t.pc, s), DisplayFailure);
}

TEST(DisplayMode, ClearsTheScreenInBoardColoursAndLeavesTheBoardWindow) {
  KeyedPc t;
  // The corner lies below the board window's last row, 19, so the mark goes away only if the whole
  // screen is cleared and not just that window.
  t.pc.screen().put(25, 80, 'x');
  Settings s = WithMode(DisplayMode::Monochrome);
  SetDisplayMode(t.pc, s);
  EXPECT_EQ(t.cell(25, 80), (Cell{' ', 3, 4}));
  EXPECT_EQ(t.pc.screen().windowTop(), 1);
  EXPECT_EQ(t.pc.screen().windowBottom(), 19);
}

// One piece at a1 and one at h8, so each orientation puts them in opposite corners.
TEST(BoardDrawing, SquaresAndLabelsInBothOrientations) {
  // Unturned, a square's centre is at row 2 * (9 - rank), column 4 * file - 1: a1 gives 16, 3 and
  // h8 gives 2, 31. Turned, rank and file are each replaced by 9 minus themselves, which swaps the
  // two corners.
  struct Case {
    int turned;
    int a1Row, a1Col, h8Row, h8Col;
    const char* rankAtRow2;
    const char* rankAtRow16;
    const char* files;
  } cases[] = {
      {0, 16, 3, 2, 31, " 8 ", " 1 ", "  a   b   c   d   e   f   g   h     "},
      {1, 2, 31, 16, 3, " 1 ", " 8 ", "  h   g   f   e   d   c   b   a     "},
  };
  for (const auto& c : cases) {
    KeyedPc t;
    Settings s = WithMode(DisplayMode::Monochrome);
    SetDisplayMode(t.pc, s);
    DrawBoardLabels(t.pc, c.turned);
    DrawEmptyBoard(t.pc, s);
    Board board;
    // A Black piece's code is the White code plus 6 in character order: '6' is the White king, and
    // '6' + 6 is '<'.
    board[SquareIndex(1, 1)] = '2';  // White rook on a1
    board[SquareIndex(8, 8)] = '<';  // Black king on h8
    RedrawBoard(t.pc, s, board, c.turned);

    EXPECT_EQ(t.cell(c.a1Row, c.a1Col), (Cell{'R', 15, 4})) << c.turned;
    EXPECT_EQ(t.cell(c.h8Row, c.h8Col), (Cell{'K', 0, 4})) << c.turned;
    EXPECT_EQ(t.text(2, 35, 3), c.rankAtRow2);
    EXPECT_EQ(t.text(16, 35, 3), c.rankAtRow16);
    // The letters fall in columns 3, 7, up to 31, under the centres of the squares.
    EXPECT_EQ(t.text(18, 1, 36), c.files);
    EXPECT_EQ(t.text(19, 1, 80), std::string(80, '\xDC'));
    // An empty square's centre is a blank in the empty-square colours; its sides keep the
    // frame's.
    EXPECT_EQ(t.cell(8, 15), (Cell{' ', 15, 4}));
    EXPECT_EQ(t.cell(8, 14), (Cell{' ', 3, 4}));
    // After the redraw the message window is active.
    EXPECT_EQ(t.pc.screen().windowTop(), 20);
  }
}

TEST(BoardDrawing, TextFrameLines) {
  KeyedPc t;
  Settings s = WithMode(DisplayMode::EgaText);
  SetDisplayMode(t.pc, s);
  DrawEmptyBoard(t.pc, s);
  // Eight squares of three columns and nine vertical lines make 33 columns; the 34th character
  // checked is the blank after the frame.
  const std::string top =
      "\xC9\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xD1"
      "\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xBB ";
  EXPECT_EQ(t.text(1, 1, 34), top);
  EXPECT_EQ(t.text(2, 1, 34), "\xBA   \xB3   \xB3   \xB3   \xB3   \xB3   \xB3   \xB3   \xBA ");
  EXPECT_EQ(t.text(3, 1, 34),
            "\xBA\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC5"
            "\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xBA ");
  EXPECT_EQ(t.text(17, 1, 2), "\xC8\xCD");
  EXPECT_EQ(t.text(17, 32, 3), "\xCD\xBC ");
  EXPECT_EQ(t.cell(1, 1), (Cell{0xC9, 5, 1}));  // board colours of the EGA text mode
  // DrawEmptyBoard ends with a cleared message area in the message colours.
  EXPECT_EQ(t.cell(25, 80), (Cell{' ', 5, 2}));
  EXPECT_EQ(t.pc.screen().windowTop(), 20);
}

TEST(BoardDrawing, UnknownCodeLeavesTheCellButSetsColours) {
  KeyedPc t;
  Settings s = WithMode(DisplayMode::EgaText);
  t.pc.screen().put(16, 3, 'x');
  // '=' is the character just after '<', the last piece code. SetDisplayMode has not run here, so
  // the colours come from the settings passed in.
  DrawSquare(t.pc, s, 1, 1, '=', kChannelScreen, 0);
  EXPECT_EQ(t.cell(16, 3).ch, 'x');
  EXPECT_EQ(t.pc.screen().fg(), 6) << "the score colours are active after a square";
  EXPECT_EQ(t.pc.screen().windowTop(), 2);

  DrawSquare(t.pc, s, 1, 1, '9', kChannelScreen, 0);
  EXPECT_EQ(t.cell(16, 3), (Cell{'N', 4, 1}));
  // Unlike an unknown code, '0' does overwrite the cell, so it removes the knight drawn before it.
  DrawSquare(t.pc, s, 1, 1, '0', kChannelScreen, 0);
  EXPECT_EQ(t.cell(16, 3), (Cell{' ', 3, 1}));
}

TEST(BoardDrawing, PrintedCells) {
  // The lengths are given because the "off" sequence ends in a zero byte, which would otherwise
  // cut the string short. The sequences switch the printer's underlining, which tells a Black
  // piece from a White one with the same letter.
  const std::string off("\x1b-\0", 3), on("\x1b-\x01", 3);
  struct Case {
    SquareCode code;
    std::string cell;
  } cases[] = {
      {'0', off + " " + off},      {'1', off + "P" + off},      {'6', off + "K" + off},
      {'7', off + on + "P" + off}, {'<', off + on + "K" + off}, {'=', off + on + off},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintedCell(c.code), c.cell) << c.code;
}

TEST(BoardDrawing, SquareOnAReportFileWritesItsPrintedCell) {
  KeyedPc t;
  Settings s = WithMode(DisplayMode::Monochrome);
  t.pc.channels().open(1, "board.prt", OpenMode::Output);
  DrawSquare(t.pc, s, 8, 8, ':', kChannelFile, 0);
  t.pc.channels().close(1);
  // The file is read after the channel is closed, so the comparison sees the finished output. It
  // must match exactly, with no line end added.
  EXPECT_EQ(t.fs->readFile("/work/board.prt"), PrintedCell(':'));
  EXPECT_EQ(t.cell(2, 31).ch, ' ') << "nothing drawn on the screen";
}

TEST(ScoreFrame, FrameLinesInScoreColours) {
  KeyedPc t;
  DrawScoreFrame(Ui{.pc = t.pc, .displayMode = DisplayMode::Monochrome});
  // The frame spans columns 45 to 79. "[White]" starts in column 50 and "[Black]" in 64, so their
  // first letters stand in 51 and 65, the columns where the score panel puts each side's moves.
  EXPECT_EQ(t.text(2, 45, 35),
            "\xDA\xC4\xC4\xC4\xC4[White]\xC4\xC4\xC4\xC4\xC4\xC4\xC4[Black]"
            "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
  for (int row = 3; row <= 17; ++row) {
    EXPECT_EQ(t.text(row, 45, 35), "\xB3" + std::string(33, ' ') + "\xB3") << row;
  }
  EXPECT_EQ(t.text(18, 45, 35), "\xC0" + std::string(33, '\xC4') + "\xD9");
  EXPECT_EQ(t.cell(10, 50), (Cell{' ', 14, 0}));
  EXPECT_EQ(t.cell(1, 45).ch, ' ') << "row 1 is not touched";
  EXPECT_EQ(t.cell(2, 44).ch, ' ');
}

TEST(ScreenLayout, ClearMessageAreaPerMode) {
  struct Case {
    DisplayMode mode;
    Cell blank;
  } cases[] = {{DisplayMode::Monochrome, {' ', 7, 1}}, {DisplayMode::EgaText, {' ', 5, 2}}};
  for (const auto& c : cases) {
    KeyedPc t;
    // Row 19 is the last row above the message area, so this mark must survive while the one in
    // row 22 is cleared.
    t.pc.screen().put(19, 1, 'x');
    t.pc.screen().put(22, 40, 'x');
    ClearMessageArea(Ui{.pc = t.pc, .displayMode = c.mode});
    EXPECT_EQ(t.cell(22, 40), c.blank) << c.mode;
    EXPECT_EQ(t.cell(19, 1).ch, 'x');
    // The cursor is left at the area's top left corner, ready for the next message.
    EXPECT_EQ(t.pc.screen().row(), 20);
    EXPECT_EQ(t.pc.screen().col(), 1);
  }
}

}  // namespace
}  // namespace mdx
