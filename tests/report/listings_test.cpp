// The game text and the score sheet: their layout, the annotations and board diagrams
// woven in, the board put back afterwards, and the screen's pauses.

#include "report/listings.h"

#include <gtest/gtest.h>

#include "game/annotation.h"
#include "report/report_rig.h"
#include "support/error_code.h"

namespace mdx::test {
namespace {

const std::vector<std::string> kRuy = {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"};
const std::string kDashes = std::string(60, '-') + "\r\n";

void Text(ReportWriter& out, ReportSource& session) { GameText(out, session); }
void Sheet(ReportWriter& out, ReportSource& session) { ScoreSheet(out, session); }

// What follows the header and the line of dashes.
std::string MovesOf(const std::string& paper) {
  const size_t at = paper.find(kDashes);
  return at == std::string::npos ? "no dashes: " + paper : paper.substr(at + kDashes.size());
}

TEST(Listings, AGameWithoutAnnotationsIsHeaderDashesAndMoves) {
  ReportRig rig;
  rig.moves(kRuy);
  const std::string header = Crlf({"Tournament = Club", "Date = 1989-12",
                                   "Opening = Ruy Lopez as White              Result =  Win",
                                   "White = Jan Owner           (2000)", "Black = Smith (1800)"});
  EXPECT_EQ(rig.paper(Text), header + kDashes + " 1) e4  e5   2) Nf3  Nc6   3) Bb5  a6  \r\n");
  EXPECT_EQ(rig.paper(Sheet),
            header + kDashes + " 1)  e4       e5\r\n 2)  Nf3      Nc6\r\n 3)  Bb5      a6\r\n\r\n");
}

// A pair is 8 + the lengths of its two texts wide; a line takes pairs while they add up to
// 70 at most, and a pair wider than 70 stands alone on its line.
TEST(Listings, GameTextBreaksBeforeAPairThatPassesSeventy) {
  struct Case {
    int first, second;  // the lengths of both texts of each pair
    bool broken;
  } cases[] = {{11, 16, false}, {11, 17, true}, {1, 26, false}};
  for (const Case& c : cases) {
    ReportRig rig;
    const std::string a(static_cast<size_t>(c.first), 'a'), b(static_cast<size_t>(c.second), 'b');
    rig.moves({a, a, b, b});
    const std::string expected =
        " 1) " + a + "  " + a + "  " + (c.broken ? "\r\n" : "") + " 2) " + b + "  " + b + "  \r\n";
    EXPECT_EQ(MovesOf(rig.paper(Text)), expected) << c.first << " " << c.second;
  }
  ReportRig rig;
  const std::string wide(40, 'w');
  rig.moves({wide, wide, "e4", "e5"});
  EXPECT_EQ(MovesOf(rig.paper(Text)), "\r\n 1) " + wide + "  " + wide + "  \r\n 2) e4  e5  \r\n");
}

// Move numbers of one, two and three digits, and the ")..." that takes up a Black move
// after an annotation.
TEST(Listings, MoveNumbersAndTheContinuationAfterAnAnnotation) {
  ReportRig rig;
  std::vector<std::string> moves(200, "m");
  rig.moves(moves);
  rig.session.game.moveCount = 200;  // entry 200 is a move too
  rig.annotations({" 10 :x", " 100:y", " 200:z"});
  const std::string text = MovesOf(rig.paper(Text));
  for (const char* piece : {" 9) m  m   10) m  ", "\r\n\r\nx \r\n\r\n 5 )...m  ",
                            "\r\n\r\ny \r\n\r\n 50 )...m  ", "\r\n\r\nz \r\n\r\n 100 )...m  \r\n"})
    EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
  const std::string sheet = MovesOf(rig.paper(Sheet));
  for (const char* piece :
       {" 9)  m        m\r\n 10) m        m\r\n", " 100)m\r\n\r\nz \r\n\r\n 100)...      m\r\n"})
    EXPECT_NE(sheet.find(piece), std::string::npos) << piece << "\n" << sheet;
}

TEST(Listings, ScoreSheetPutsALongWhiteTextsBlackMoveOnTheNextLine) {
  ReportRig rig;
  rig.moves({"12345678", "b", "123456789", "b", "1234567890", "b"});
  EXPECT_EQ(MovesOf(rig.paper(Sheet)), " 1)  12345678 b\r\n 2)  123456789b\r\n 3)  1234567890\r\n" +
                                           std::string(14, ' ') + "b\r\n\r\n");
}

// Comments in both listings: where they stand and what holds them back.
TEST(Listings, CommentsStandBeforeTheirPly) {
  const std::string good = "\r\n\r\nGood \r\n\r\n";
  struct Case {
    const char* what;
    std::vector<std::string> moves;
    std::vector<std::string> annotations;
    std::string text, sheet;
  } cases[] = {
      {"before White's move",
       kRuy,
       {" 3  :Good"},
       " 1) e4  e5  " + good + " 2) Nf3  Nc6   3) Bb5  a6  \r\n",
       " 1)  e4       e5\r\n" + good + " 2)  Nf3      Nc6\r\n 3)  Bb5      a6\r\n"},
      {"before Black's move",
       kRuy,
       {" 4  :Good"},
       " 1) e4  e5   2) Nf3  " + good + " 2 )...Nc6   3) Bb5  a6  \r\n",
       " 1)  e4       e5\r\n 2)  Nf3" + good + " 2)  ...      Nc6\r\n 3)  Bb5      a6\r\n"},
      {"two at one ply, in order",
       kRuy,
       {" 4  :One", " 4  :Two"},
       " 1) e4  e5   2) Nf3  \r\n\r\nOne \r\n\r\n\r\n\r\nTwo \r\n\r\n 2 )...Nc6   3) Bb5  a6  \r\n",
       " 1)  e4       e5\r\n 2)  Nf3\r\n\r\nOne \r\n\r\n\r\n\r\nTwo \r\n\r\n 2)  ...      Nc6\r\n"
       " 3)  Bb5      a6\r\n"},
      {"after the last ply, a White move",
       {"e4", "e5", "Nf3"},
       {" 4  :Good"},
       " 1) e4  e5   2) Nf3  \r\n",
       " 1)  e4       e5\r\n 2)  Nf3" + good + " 2)  ...      \r\n"},
      {"after the last ply, a Black move",
       {"e4", "e5", "Nf3", "Nc6"},
       {" 5  :Good"},
       " 1) e4  e5   2) Nf3  Nc6  \r\n",
       " 1)  e4       e5\r\n 2)  Nf3      Nc6\r\n"},
      {"after a stored starting position",
       {"e4", "e5"},
       {InitAnnotation(Board()), " 1  :Good"},
       good + " 1) e4  e5  \r\n",
       good + " 1)  e4       e5\r\n"},
      {"a ply never met holds back the rest",
       kRuy,
       {" 50 :Never", " 3  :Good"},
       " 1) e4  e5   2) Nf3  Nc6   3) Bb5  a6  \r\n",
       " 1)  e4       e5\r\n 2)  Nf3      Nc6\r\n 3)  Bb5      a6\r\n"},
      {"a comment beginning with Board",
       {"e4", "e5"},
       {" 2  :Board 3 won"},
       " 1) e4  \r\n\r\nBoard 3 won \r\n\r\n 1 )...e5  \r\n",
       " 1)  e4\r\n\r\nBoard 3 won \r\n\r\n 1)  ...      e5\r\n"},
  };
  for (const Case& c : cases) {
    ReportRig rig;
    rig.moves(c.moves);
    rig.annotations(c.annotations);
    EXPECT_EQ(MovesOf(rig.paper(Text)), c.text) << c.what;
    EXPECT_EQ(MovesOf(rig.paper(Sheet)), c.sheet + "\r\n") << c.what;
  }
}

// A board annotation prints its position as a diagram with a caption naming the ply
// before it; a short one's missing squares are empty.
TEST(Listings, BoardAnnotationsPrintADiagramAndACaption) {
  struct Case {
    int ply;
    const char* caption;
  } cases[] = {{5, "Position after  2 ) ...Nc6"}, {4, "Position after  2 ) Nf3"}};
  for (const Case& c : cases) {
    ReportRig rig;
    rig.moves(kRuy);
    rig.annotations({AnnotationPrefix(c.ply) + "Board = 00006"});  // a White king on e1 only
    const std::string sheet = MovesOf(rig.paper(Sheet));
    const std::string empty = std::string("\x1b-\0 \x1b-\0", 7);
    const std::string king = std::string("\x1b-\0K\x1b-\0", 7);
    std::string rank1 = std::string(14, ' ') + "\xBA ";
    for (int file = 1; file <= 8; ++file)
      rank1 += (file == 5 ? king : empty) + (file < 8 ? " \xB3 " : " \xBA  ");
    rank1 += " 1 \r\n";
    const std::string caption = std::string(c.caption) + "\r\n\r\n\r\n";
    const size_t diagram = sheet.find("\r\n\r\n" + std::string(14, ' ') + "\xC9");
    const size_t king1 = sheet.find(rank1);
    const size_t captioned = sheet.find(caption);
    ASSERT_NE(diagram, std::string::npos) << sheet;
    EXPECT_LT(diagram, king1) << c.ply;
    EXPECT_LT(king1, captioned) << c.ply;
    EXPECT_EQ(sheet.find("\x1b-\x01"), std::string::npos) << "no Black piece";
    EXPECT_EQ(rig.session.game.board, StartPositionBoard()) << "the board is put back";
  }
}

TEST(Listings, TheBoardIsPutBackAndRedrawnWhenTheReportFails) {
  ReportRig rig;
  rig.moves(kRuy);
  rig.annotations({" 3  :Board = 00006"});
  rig.t->pc.channels().open(1, "REPORT.PRT", OpenMode::Output);
  rig.t->fs().failWrites(61);
  ReportWriter out(rig.t->pc, 1);
  EXPECT_EQ(ErrorCodeOf([&] { ScoreSheet(out, rig.session); }), 61);
  EXPECT_EQ(rig.session.game.board, StartPositionBoard());
  EXPECT_EQ(rig.text(2, 3, 1), "R") << "the board on the screen is the game's again";
  EXPECT_FALSE(rig.t->fs().exists("/work/REPORT.PRT"));
}

// On the screen: "(B)reak or " and a pause first; B stops before any move.
TEST(Listings, OnTheScreenBreakStopsBeforeAnyMove) {
  for (const char* key : {"B", "b"}) {
    ReportRig rig(key);
    rig.moves(kRuy);
    rig.annotations({" 3  :Board = 00006"});
    EXPECT_TRUE(rig.screen(Sheet)) << key;
    EXPECT_EQ(rig.text(20, 1, 3), "   ") << "the window was cleared, nothing else printed";
    EXPECT_EQ(rig.session.game.board, StartPositionBoard());
  }
  ReportRig rig("x");
  rig.moves({"e4", "e5"});
  EXPECT_FALSE(rig.screen(Sheet)) << "waits at the end";
  EXPECT_EQ(rig.text(22, 1, 14), "Press any key ") << "after the moves and a line end";
  EXPECT_EQ(rig.text(20, 1, 16), " 1)  e4       e5");
}

// The score sheet waits after moves 3, 8, 13...; the game text after every 24th ply.
TEST(Listings, TheScreenPausesAsTheListingGoesOn) {
  struct Case {
    void (*report)(ReportWriter&, ReportSource&);
    std::string keys;      // the break prompt and the pauses answered
    std::string lastLine;  // what stands on the screen's last text row at the next pause
  } cases[] = {
      {Sheet, "x", " 3)  m        m"},
      {Sheet, "xx", " 8)  m        m"},
      {Text, "x", "m   12) m  m  "},
  };
  for (const Case& c : cases) {
    ReportRig rig(c.keys);
    rig.moves(std::vector<std::string>(60, "m"));
    EXPECT_FALSE(rig.screen(c.report));
    std::string last;
    for (int r = 20; r <= 25; ++r)
      if (rig.row(r).find_first_not_of(' ') != std::string::npos) last = rig.row(r);
    EXPECT_NE(last.find(c.lastLine), std::string::npos) << c.keys << "\n" << last;
  }
}

}  // namespace
}  // namespace mdx::test
