/*
 * Shows eight consecutive moves beside the current board, as a screen panel or as a printed card.
 * PostcardFirstMove picks the first move from the game's ply for both forms, and MoveOf fetches
 * each move's number and its two texts. The paper form pairs each move with one rank of the board,
 * so the eight moves and eight ranks share their lines.
 */
#include "report/postcard.h"

#include <algorithm>

#include "base/text.h"
#include "display/score_frame.h"
#include "display/screen_layout.h"
#include "report/printed_board.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

constexpr int kMovesShown = 8;
constexpr int kBoardColumn = 30;
constexpr int kFirstRow = 3;
constexpr int kWhiteColumn = 47, kBlackColumn = 65;

// The two texts are references, so the strings PlyText returns must outlive the CardMove.
struct CardMove {
  std::string number;  // " 4)"
  const std::string& white;
  const std::string& black;
};

CardMove MoveOf(const GameRecord& game, int plies, int move) {
  // Move 4 is made of plies 7 and 8.
  return {signedText(move) + ")", PlyText(game, plies, 2 * move - 1),
          PlyText(game, plies, 2 * move)};
}

void OnScreen(ReportWriter& out, const ReportSource& source, int boardTurned) {
  Pc& pc = out.pc();
  const DisplayMode mode = source.settings.displayMode;
  const GameRecord& game = source.game;
  RedrawBoard(pc, source.settings, game.board, boardTurned);
  // The frame is drawn before the moves, which are then written into it.
  DrawScoreFrame(Ui{.pc = pc, .displayMode = mode});
  const int first = PostcardFirstMove(game.ply), plies = PliesInGame(game);
  for (int i = 0; i < kMovesShown; ++i) {
    const CardMove move = MoveOf(game, plies, first + i);
    WriteAt(pc, kFirstRow + i, kWhiteColumn, move.number + move.white);
    WriteAt(pc, kFirstRow + i, kBlackColumn, move.black);
  }
  ClearMessageArea(Ui{.pc = pc, .displayMode = mode});
}

void OnPaper(ReportWriter& out, const GameRecord& game) {
  const auto& h = game.headings;
  out.line("Received______/Postmarked______/Sent______");
  out.line(h[1]);
  // Any value but exactly "Black", an empty one included, puts the owner's name first.
  out.line(h[6] == "Black" ? h[3] + " versus " + game.ownerName
                           : game.ownerName + " versus " + h[3]);
  out.tab(kBoardColumn);
  out.line("\xC9" + repeat('\xCD', 16) + "\xBB");
  const int first = PostcardFirstMove(game.ply), plies = PliesInGame(game);
  for (int rank = 8; rank >= 1; --rank) {
    // Rank 8 stands beside the first move and rank 1 beside the seventh after it.
    const CardMove move = MoveOf(game, plies, first + 8 - rank);
    // Black's text starts 10 characters after the start of White's: a 5-character move gets 5
    // blanks. From 8 characters on the gap stays at 2, so the texts never touch.
    const int gap = std::max(2, 10 - static_cast<int>(move.white.size()));
    out.text(move.number + move.white + repeat(' ', gap) + move.black);
    out.tab(kBoardColumn);
    std::string cells = "\xBA";
    // The frame is 16 wide inside, so its right edge lines up only while CompactCell gives one
    // character for each square.
    for (int file = 1; file <= 8; ++file) cells += CompactCell(game.board.at(rank, file)) + " ";
    out.line(cells + "\xBA " + numberText(rank));
  }
  out.tab(kBoardColumn);
  out.line("\xC8" + repeat('\xCD', 16) + "\xBC");
  out.tab(kBoardColumn);
  out.line(" a b c d e f g h");
}

}  // namespace

// From ply 15 on the current move is the last of the eight: ply 21, in move 11, gives 6 / 2 + 1 =
// 4, so moves 4 to 11. Early plies would give less than 1, hence the max.
int PostcardFirstMove(int ply) { return std::max(1, (ply - 15) / 2 + 1); }

void Postcard(ReportWriter& out, const ReportSource& source, int boardTurned) {
  if (out.onScreen()) {
    OnScreen(out, source, boardTurned);
  } else {
    OnPaper(out, source.game);
  }
}

}  // namespace mdx
