// The board diagram, the postcard and the captured-pieces list, on paper and on the
// screen.

#include <gtest/gtest.h>

#include "report/captured_pieces.h"
#include "report/postcard.h"
#include "report/printed_board.h"
#include "report/report_rig.h"

namespace mdx::test {
namespace {

// The explicit length of 3 keeps the zero byte; built from the literal alone, kOff would stop
// after "\x1b-" and no longer match the printed code.
const std::string kOff("\x1b-\0", 3), kOn("\x1b-\x01", 3);

std::string Times(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

// e1 a White king, e2 a White pawn, e8 a Black king.
Board Kings() {
  Board board;
  // Squares count from a1 = 1 along the ranks, so a square is file + 8 * (rank - 1): e2 is 5 + 8 =
  // 13 and e8 is 5 + 56 = 61.
  board[5] = '6';
  board[13] = '1';
  board[61] = '<';
  return board;
}

// The diagram's cell: underline off, on for a Black piece, the letter, off.
std::string Cell(const std::string& letter, bool black = false) {
  return kOff + (black ? kOn : "") + letter + kOff;
}

// One rank of the paper diagram with at most one piece on it. A pieceFile of 0 matches none of the
// files 1 to 8, so the rank comes out empty and the cell is ignored.
std::string RankLine(int rank, int pieceFile, const std::string& cell) {
  std::string line = std::string(14, ' ') + "\xBA ";
  for (int file = 1; file <= 8; ++file)
    line += (file == pieceFile ? cell : Cell(" ")) + (file < 8 ? " \xB3 " : " \xBA  ");
  return line + " " + std::to_string(rank) + " ";
}

TEST(PrintBoard, OnPaperADiagramWithWhiteAtTheBottomWhateverTheOrientation) {
  const std::string pad(14, ' ');
  // Inside the frame this is 7 * 4 + 3 = 31 characters, the printed width of a rank: eight cells
  // of three columns and seven separators. The escape codes in the cells take bytes but no
  // columns.
  const std::string between = pad + "\xBA" + Times("\xC4\xC4\xC4\xC5", 7) + "\xC4\xC4\xC4\xBA";
  std::vector<std::string> lines = {pad + "\xC9" + Times("\xCD\xCD\xCD\xD1", 7) +
                                    "\xCD\xCD\xCD\xBB   "};
  // Ranks run downwards from 8, with a separator after each but the last, because the frame's
  // bottom edge follows rank 1.
  for (int rank = 8; rank >= 1; --rank) {
    if (rank == 8) lines.push_back(RankLine(8, 5, Cell("K", true)));
    if (rank == 2) lines.push_back(RankLine(2, 5, Cell("P")));
    if (rank == 1) lines.push_back(RankLine(1, 5, Cell("K")));
    if (rank > 2 && rank < 8) lines.push_back(RankLine(rank, 0, ""));
    if (rank > 1) lines.push_back(between);
  }
  lines.push_back(pad + "\xC8" + Times("\xCD\xCD\xCD\xCF", 7) + "\xCD\xCD\xCD\xBC");
  lines.push_back("");
  lines.push_back(pad + "  a   b   c   d   e   f   g   h     ");
  for (int turned : {0, 1}) {
    ReportRig rig;
    rig.session.game.board = Kings();
    EXPECT_EQ(rig.paper([&](ReportWriter& out, ReportSource& s) { PrintBoard(out, s, turned); }),
              Crlf(lines))
        << turned;
  }
}

TEST(PrintBoard, OnTheScreenTheBoardAreaInItsOrientationAndTheTextGoesOn) {
  ReportRig rig;
  TextScreen& screen = rig.t->pc.screen();
  // The cursor and colours get distinctive values first, so the checks below show that drawing the
  // board area leaves them as they were.
  screen.locate(22, 5);
  screen.color(4, 2);
  rig.screen([](ReportWriter& out, ReportSource& s) { PrintBoard(out, s, 1); });
  EXPECT_EQ(rig.text(2, 31, 1), "R") << "a1 at the top right";
  EXPECT_EQ(rig.text(16, 3, 1), "R") << "h8 at the bottom left";
  EXPECT_EQ(screen.row(), 22);
  EXPECT_EQ(screen.col(), 5);
  EXPECT_EQ(screen.fg(), 4);
  EXPECT_EQ(screen.bg(), 2);
  EXPECT_EQ(screen.windowTop(), 20);
}

TEST(Postcard, TheFirstMoveShownFollowsThePly) {
  struct Case {
    // The card holds eight moves and ends with the move of the current ply, (ply + 1) / 2, but
    // starts no earlier than move 1. Ply 16 is move 8 and gives 1; ply 17 is move 9 and gives 9 -
    // 7 = 2; ply 200 is move 100 and gives 93.
    int ply, first;
  } cases[] = {{0, 1}, {14, 1}, {16, 1}, {17, 2}, {18, 2}, {19, 3}, {200, 93}};
  for (const Case& c : cases) EXPECT_EQ(PostcardFirstMove(c.ply), c.first) << c.ply;
}

TEST(Postcard, OnPaperTheMovesStandBesideACompactBoard) {
  ReportRig rig;
  // The texts probe the column widths. White's text is filled to 10 columns but keeps at least two
  // blanks after it, so nine letters take 11; Black's part then shrinks from 16 to 15, and the
  // board still starts after 3 + 26 = 29 columns.
  rig.moves({"", "12345678", "123456789", "b", "e4", "e5"});
  rig.session.game.board = Kings();
  rig.session.editor.boardTurned = 1;  // not used on paper
  const std::string paper =
      rig.paper([](ReportWriter& out, ReportSource& s) { Postcard(out, s, s.editor.boardTurned); });
  const std::string frame = std::string(29, ' ');
  // Unlike the large diagram, the compact board has no underline codes around empty squares or
  // White pieces; only a Black piece carries them. Each square is a character and a blank, 16
  // columns in all.
  const auto rank = [&](int r, const std::string& cells) {
    return "\xBA" + cells + "\xBA  " + std::to_string(r) + " ";
  };
  const std::string empty = Times("* ", 8);
  std::vector<std::string> lines = {
      "Received______/Postmarked______/Sent______",
      "Club",
      "Jan Owner versus Smith",
      frame + "\xC9" + std::string(16, '\xCD') + "\xBB",
      " 1)" + std::string(10, ' ') + "12345678" + std::string(8, ' ') +
          rank(8, "* * * * " + kOn + "K" + kOff + " * * * "),
      " 2)123456789  b" + std::string(14, ' ') + rank(7, empty),
      " 3)e4        e5" + std::string(14, ' ') + rank(6, empty),
  };
  // Rank r shares its line with move 9 - r, so ranks 5 to 3 stand beside moves 4 to 6. Numbers
  // past the game's last move are still printed, with blank texts.
  for (int r = 5; r >= 3; --r)
    lines.push_back(" " + std::to_string(9 - r) + ")" + std::string(10, ' ') +
                    std::string(16, ' ') + rank(r, empty));
  lines.push_back(" 7)" + std::string(10, ' ') + std::string(16, ' ') +
                  rank(2, "* * * * P * * * "));
  lines.push_back(" 8)" + std::string(10, ' ') + std::string(16, ' ') +
                  rank(1, "* * * * K * * * "));
  lines.push_back(frame + "\xC8" + std::string(16, '\xCD') + "\xBC");
  lines.push_back(frame + " a b c d e f g h");
  EXPECT_EQ(paper, Crlf(lines));
}

TEST(Postcard, LongMovesPushTheBoardToTheNextLineAndTheOwnerPlaysBlack) {
  ReportRig rig;
  const std::string wide(20, 'w');
  // The line reaches 3 + 20 + 2 + 9 = 34 columns, past the 29 where the board begins, so the rank
  // has to go on a line of its own.
  rig.moves({wide, "123456789"});
  rig.session.game.headings[6] = "Black";
  const std::string paper =
      rig.paper([](ReportWriter& out, ReportSource& s) { Postcard(out, s, 0); });
  EXPECT_NE(paper.find("\r\nSmith versus Jan Owner\r\n"), std::string::npos);
  EXPECT_NE(paper.find(" 1)" + wide + "  123456789\r\n" + std::string(29, ' ') + "\xBA"),
            std::string::npos)
      << paper;
}

TEST(Postcard, LaterMovesOfALongGameStartBelowTheCurrentOne) {
  ReportRig rig;
  std::vector<std::string> moves;
  // Each text carries its ply number, so move n must show m(2n - 1) and m(2n): move 12 has m23 and
  // m24. Move 19 shows m38 too, although the current ply is 37.
  for (int i = 1; i <= 40; ++i) moves.push_back("m" + std::to_string(i));
  rig.moves(moves);
  rig.session.game.ply = 37;  // move 19: the card shows moves 12 to 19
  const std::string paper =
      rig.paper([](ReportWriter& out, ReportSource& s) { Postcard(out, s, 0); });
  EXPECT_NE(paper.find("\r\n 12)m23       m24"), std::string::npos) << paper;
  EXPECT_NE(paper.find("\r\n 19)m37       m38"), std::string::npos) << paper;
  EXPECT_EQ(paper.find(" 11)"), std::string::npos);
}

TEST(Postcard, OnTheScreenTheBoardAndTheMovesOnTheScorePanel) {
  ReportRig rig;
  rig.moves({"e4", "e5", "Nf3"});
  rig.t->pc.screen().locate(21, 1);
  // Text is put in the message area beforehand; otherwise a blank row 21 at the end would prove
  // nothing.
  rig.t->pc.screen().print("old message");
  rig.screen([](ReportWriter& out, ReportSource& s) { Postcard(out, s, 0); });
  // White's column is 15 wide here, against 10 on paper. Move n stands on row n + 2, and all eight
  // numbers appear even for a short game.
  EXPECT_EQ(rig.text(3, 47, 20), " 1)e4             e5");
  EXPECT_EQ(rig.text(4, 47, 20), " 2)Nf3              ");
  EXPECT_EQ(rig.text(10, 47, 3), " 8)");
  EXPECT_EQ(rig.text(2, 45, 13), "\xDA\xC4\xC4\xC4\xC4[White]\xC4");
  EXPECT_EQ(rig.text(16, 3, 1), "R") << "the board is redrawn";
  EXPECT_EQ(rig.row(21), std::string(80, ' ')) << "the message area is cleared";
}

TEST(CapturedPieces, TheListCountsWhatIsMissingFromTheBoard) {
  // White is a pawn short and has a queen too many. The missing pawn is listed as captured by
  // Black, while the surplus queen neither offsets it nor adds an entry.
  Board promoted = StartPositionBoard();
  promoted[9] = '0';   // a2: the pawn went on to promote...
  promoted[43] = '5';  // ...to a queen on c6, with nothing captured
  Board unknown = Board();
  unknown[1] = '6';
  // These three codes stand for no piece: '=' comes directly after the Black king's '<', and the
  // zero byte lies below the piece codes. They must not reduce the count of missing pieces.
  unknown[2] = 'x';
  unknown[3] = '=';
  unknown[4] = '\0';
  unknown[64] = '<';
  struct Case {
    const char* what;
    Board board;
    std::string white, black;  // "White has captured " ..., "Black has captured " ...
  } cases[] = {
      {"the start position", StartPositionBoard(), std::string(20, ' '), std::string(20, ' ')},
      {"a promotion", promoted, std::string(20, ' '), "P         " + std::string(10, ' ')},
      {"bare kings and unknown codes", unknown, "PPPPPPPP RR NN BB Q ", "PPPPPPPP RR NN BB Q "},
  };
  for (const Case& c : cases) {
    ReportRig rig;
    rig.session.game.board = c.board;
    EXPECT_EQ(rig.paper(CapturedPieces), Crlf({"Captured pieces!!", "White has captured " + c.white,
                                               "Black has captured " + c.black}))
        << c.what;
  }
}

TEST(CapturedPieces, OnTheScreenFromRowTwentyThenAPause) {
  ReportRig rig("x");
  // The cursor starts away from row 20 to show that the list's place does not depend on it.
  rig.t->pc.screen().locate(23, 10);
  // The single key "x" answers the pause, so the report runs to its end.
  EXPECT_TRUE(rig.screen(CapturedPieces));
  EXPECT_EQ(rig.text(20, 1, 17), "Captured pieces!!");
  EXPECT_EQ(rig.text(21, 1, 40), "White has captured " + std::string(21, ' '));
  EXPECT_EQ(rig.text(22, 1, 19), "Black has captured ");
  EXPECT_EQ(rig.text(23, 1, 25), "Press any key to continue");
}

}  // namespace
}  // namespace mdx::test
