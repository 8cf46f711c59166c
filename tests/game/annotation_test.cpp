/*
 * Pins down the text form of annotations: a five-character ply prefix, then either free text or a
 * stored position. InitAnnotation and BoardAnnotation write positions, and StoredPositionOf,
 * IsStoredPosition, StoredPositionText and StoredBoard recognise and read them, so a change to a
 * mark has to be made on both sides. The expected strings are mostly spelled out, which catches a
 * change that a round trip alone would let through.
 */
#include "game/annotation.h"

#include <gtest/gtest.h>

namespace mdx {
namespace {

TEST(AnnotationPrefix, PadsThePlyToFourCharactersAndReadsBack) {
  struct Case {
    int ply;
    const char* prefix;
  };
  for (const Case& c :
       {Case{1, " 1  :"}, Case{9, " 9  :"}, Case{10, " 10 :"}, Case{12, " 12 :"}, Case{99, " 99 :"},
        Case{100, " 100:"}, Case{105, " 105:"}, Case{200, " 200:"}}) {
    SCOPED_TRACE(c.ply);
    EXPECT_EQ(AnnotationPrefix(c.ply), c.prefix);
    EXPECT_EQ(AnnotationPly(std::string(c.prefix) + "Good move"), c.ply);
  }
}

// Leading blanks are skipped and the number ends at the first character that is no digit, so " 12
// 34:" gives 12 and "42" needs no colon. Text without a leading number gives 0, the same as a
// written ply 0, and a number too large for an int is held at 1,000,000.
TEST(AnnotationPly, ReadsTheLeadingNumberOnly) {
  struct Case {
    const char* text;
    int ply;
  };
  for (const Case& c :
       {Case{"", 0}, Case{"   ", 0}, Case{"Board = 000", 0}, Case{" 7:x", 7}, Case{" 12 34:", 12},
        Case{"42", 42}, Case{" 0  :Init  = ", 0}, Case{" 99999999999999999999:", 1'000'000}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AnnotationPly(c.text), c.ply);
  }
}

// Squares count from 1 at a1 along each rank, so e1 is 5 and e8 is 7 * 8 + 5 = 61.
Board TwoKings() {
  Board board;
  board[5] = '6';   // White king e1
  board[61] = '<';  // Black king e8
  return board;
}

TEST(InitAnnotation, CarriesThePositionAfterItsPrefix) {
  std::string init = InitAnnotation(TwoKings());
  // The prefix and mark take 13 characters and the squares 4 + 1 + 55 + 1 + 3 = 64, which makes
  // the 77 checked below.
  EXPECT_EQ(init, " 0  :Init  = " + std::string(4, '0') + "6" + std::string(55, '0') + "<" +
                      std::string(3, '0'));
  EXPECT_EQ(init.size(), 77u);
  EXPECT_EQ(StoredPositionOf(init, 1), StoredPositionKind::Start);
  EXPECT_EQ(AnnotationPly(init), 0);
  EXPECT_EQ(StoredBoard(init), TwoKings());
}

TEST(InitAnnotation, MissingSquaresOfAShortOneAreEmpty) {
  Board expected;
  expected[1] = '2';
  expected[2] = '6';
  EXPECT_EQ(StoredBoard(" 0  :Init  = 26"), expected);
  EXPECT_EQ(StoredBoard(" 0  :Init"), Board());
}

TEST(BoardAnnotation, IsTheBoardStringAfterItsWord) {
  EXPECT_EQ(BoardAnnotation(TwoKings()), "Board = " + InitAnnotation(TwoKings()).substr(13));
}

// One test tells a stored position from text everywhere: the starting position is
// annotation 1 beginning " 0  :Init  = ", a board has ":Board = " at characters 5 to 13.
TEST(StoredPosition, IsRecognisedByItsWholeMark) {
  const std::string init = InitAnnotation(TwoKings());
  const std::string board = AnnotationPrefix(5) + BoardAnnotation(TwoKings());
  struct Case {
    std::string annotation;
    int index;
    StoredPositionKind kind;
  } cases[] = {
      {init, 1, StoredPositionKind::Start},
      {init, 2, StoredPositionKind::None},  // only annotation 1 is the starting position
      {board, 1, StoredPositionKind::Board},
      {board, 7, StoredPositionKind::Board},
      {" 105:Board = 6", 3, StoredPositionKind::Board},
      {" 5  :Board 3 won", 2, StoredPositionKind::None},
      {" 5  :Boards = 1", 2, StoredPositionKind::None},
      {" 5  :Board =", 2, StoredPositionKind::None},
      {" 0  :Init", 1, StoredPositionKind::None},
      {" 0  :Initially equal", 1, StoredPositionKind::None},
      {"", 1, StoredPositionKind::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StoredPositionOf(c.annotation, c.index), c.kind) << c.annotation << " #" << c.index;
  EXPECT_EQ(StoredBoard(board), TwoKings());
  Board short_;
  short_[1] = '6';
  EXPECT_EQ(StoredBoard(" 105:Board = 6"), short_) << "the missing squares are empty";
}

TEST(StoredPosition, RecognisedByTheWholeMarkAndItsPlace) {
  const std::string board = BoardToString(TwoKings());
  // A mark has to match to its last blank: one blank after Init instead of two, or none after the
  // equals sign, makes the line text. A whole mark with no squares behind it still counts as
  // stored.
  struct Case {
    std::string annotation;
    int index;
    bool stored;
  };
  const Case cases[] = {
      {InitAnnotation(TwoKings()), 1, true},
      {InitAnnotation(TwoKings()), 2, false},  // an Init line anywhere else is text
      {" 1  :Board = " + board, 1, true},
      {" 12 :Board = " + board, 3, true},
      {" 105:Board = ", 1, true},
      {" 0  :Initiative was with White", 1, false},
      {" 1  :Boarding the ship", 1, false},
      {" 1  :Board =" + board, 1, false},
      {" 0  :Init = " + board, 1, false},
      {"Board = " + board, 1, false},
      {"", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.annotation + " #" + std::to_string(c.index));
    EXPECT_EQ(IsStoredPosition(c.annotation, c.index), c.stored);
  }
}

TEST(StoredPosition, TheBoardTextRunsToTheLineEndAndShowsOnlySquareCodes) {
  const std::string board = BoardToString(TwoKings());
  // The text is not cut at 64 characters; StoredBoard ignores what follows the 64th.
  EXPECT_EQ(StoredPositionText(" 1  :Board = " + board + "xyz"), board + "xyz");
  EXPECT_EQ(StoredPositionText(" 1  :Board"), "");
  EXPECT_EQ(StoredBoard(" 1  :Board = " + board + "xyz"), TwoKings());
  // Short, and with characters that are no square codes: those squares are empty.
  Board expected;
  // A bad character still uses up its square, so '2' lands on square 4. In ASCII '=' follows '<'
  // and '/' precedes '0', which tests both ends of the code range.
  expected[1] = '<';
  expected[4] = '2';
  EXPECT_EQ(StoredBoard(" 1  :Board = <=x2"), expected);
  EXPECT_EQ(StoredBoard(" 1  :Board = /"), Board());
}

}  // namespace
}  // namespace mdx
