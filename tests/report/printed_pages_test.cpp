// The reports' jobs as pages: the diagrams and the postcard's board are found with the
// pieces the game's board has, and no board is cut by the end of a page.

#include <gtest/gtest.h>

#include "game/annotation.h"
#include "printout/page_layout.h"
#include "report/listings.h"
#include "report/postcard.h"
#include "report/printed_board.h"
#include "report/report_rig.h"

namespace mdx::test {
namespace {

// The squares as the layout gives them: " " empty, "PRNBQK" White, "prnbqk" Black.
std::string Squares(const std::string& codes) {
  std::string squares;
  for (char code : codes) {
    const int value = code - '0';
    squares += value == 0 ? ' ' : value <= 6 ? "PRNBQK"[value - 1] : "prnbqk"[value - 7];
  }
  return squares;
}

TEST(PrintedPages, BoardsAreFoundWithTheGamesPieces) {
  // After 1. e4 Nf6 2. Qh5: pieces of both sides on both colours of square.
  std::string codes = kStartSquares;
  codes[12] = '0', codes[28] = '1';  // e2-e4
  codes[62] = '0', codes[45] = '9';  // g8-f6
  codes[3] = '0', codes[39] = '5';   // d1-h5
  using Report = void (*)(ReportWriter&, ReportSource&);
  const struct {
    PageBoard::Kind kind;
    Report report;
  } cases[] = {
      {PageBoard::Kind::Diagram, [](ReportWriter& out, ReportSource& s) { PrintBoard(out, s, 1); }},
      {PageBoard::Kind::Postcard, [](ReportWriter& out, ReportSource& s) { Postcard(out, s, 1); }},
  };
  for (const auto& c : cases) {
    ReportRig rig;
    rig.moves({"e4", "Nf6", "Qh5"});
    BoardFromString(rig.session.game.board, codes);
    const std::vector<Page> pages = LayOutJob(rig.paper(c.report), 60);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].boards.size(), 1u);
    const PageBoard& board = pages[0].boards[0];
    EXPECT_EQ(board.kind, c.kind);
    EXPECT_EQ(std::string(board.squares.begin(), board.squares.end()), Squares(codes));
    // The text beside the board stays: the postcard's first move on the rank 8 line.
    if (c.kind == PageBoard::Kind::Postcard) {
      EXPECT_EQ(static_cast<char>(pages[0].lines[4][3].character), 'e');
    }
  }
}

TEST(PrintedPages, NoBoardIsCutByTheEndOfAPage) {
  ReportRig rig;
  std::vector<std::string> moves;
  for (int i = 0; i < 15; ++i) moves.insert(moves.end(), {"Nf3", "Nf6", "Ng1", "Ng8"});
  rig.moves(moves);
  std::vector<std::string> annotations;
  for (int ply : {5, 12, 13, 40})
    annotations.push_back(AnnotationPrefix(ply) + "Board = " + kStartSquares);
  rig.annotations(annotations);
  const std::string job = rig.paper([](ReportWriter& out, ReportSource& s) { ScoreSheet(out, s); });
  size_t jobLines = 0;
  for (size_t at = job.find("\r\n"); at != std::string::npos; at = job.find("\r\n", at + 2))
    ++jobLines;
  for (int perPage = 20; perPage <= 70; ++perPage) {
    size_t lines = 0, boards = 0;
    for (const Page& page : LayOutJob(job, perPage)) {
      EXPECT_LE(page.lines.size(), static_cast<size_t>(perPage));
      lines += page.lines.size();
      for (const PageBoard& board : page.boards) {
        ++boards;
        EXPECT_LE(static_cast<size_t>(board.line + GeometryOf(board.kind).keepTogether),
                  page.lines.size())
            << perPage;
      }
    }
    EXPECT_EQ(lines, jobLines) << perPage;
    EXPECT_EQ(boards, annotations.size()) << perPage;
  }
}

}  // namespace
}  // namespace mdx::test
