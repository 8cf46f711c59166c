/*
 * Shows the moves played from the current position as a paged table and turns a key or click into
 * the text of one of them. The stored moves are replayed to find the position, the tree is asked
 * once, and the page loop then works on that one list. The index of the top line shown links
 * drawing and choosing, so both must count lines the same way.
 */
#include "editor/position_tree.h"

#include <algorithm>
#include <cstdio>

#include "display/screen_layout.h"
#include "game/stored_game.h"
#include "rules/move_state.h"
#include "rules/pieces.h"
#include "ui/input.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

// Rows 21 to 25 hold the moves, one each; row 20 the title.
constexpr int kFirstLine = kMessageTop + 1;
constexpr int kLinesPerPage = kMessageBottom - kMessageTop;

// Squares count from 1 along the ranks: 13 gives file 5 and rank 2, which is e2.
std::string SquareText(int square) {
  return SquareName((square - 1) % 8 + 1, (square - 1) / 8 + 1);
}

std::string LineText(int digit, const TreeMove& line) {
  char text[96];
  std::snprintf(text, sizeof text, " %d  %-8s %7d game%s %7s   +%d =%d -%d", digit,
                line.san.c_str(), line.games, line.games == 1 ? " " : "s",
                PercentText(line.percent()).c_str(), line.wins, line.draws, line.losses);
  return text;
}

void ShowPage(const Ui& ui, const std::vector<TreeMove>& lines, size_t first) {
  ClearMessageArea(ui);
  int games = 0;
  for (const TreeMove& line : lines) games += line.games;
  const size_t pages = (lines.size() + kLinesPerPage - 1) / kLinesPerPage;
  std::string title = "Tree: " + std::to_string(games) + " games";
  if (pages > 1)
    title += ", page " + std::to_string(first / kLinesPerPage + 1) + " of " +
             std::to_string(pages) + " (PgDn/PgUp)";
  title += "   1-5 plays, Esc returns";
  WriteAt(ui.pc, kMessageTop, 1, title);
  for (size_t i = first; i < lines.size() && i < first + kLinesPerPage; ++i) {
    const int row = kFirstLine + static_cast<int>(i - first);
    WriteAt(ui.pc, row, 1, LineText(static_cast<int>(i - first) + 1, lines[i]));
  }
}

}  // namespace

Position PositionBeforePly(const GameRecord& game) {
  StoredGameReplay replay(game);
  // Stops before the move at the current ply is played, since the tree is asked for the choices at
  // that point.
  while (replay.ply() < game.ply) {
    // Any other step ends the replay early; the side then comes from the ply alone, odd for White
    // (0) and even for Black (1).
    if (replay.next(false).step != StoredGameReplay::Step::kMoved)
      return PositionOfBoard(game.board, game.ply % 2 == 0 ? 1 : 0);
  }
  return replay.position();
}

std::string EntryTextOf(const ChessMove& move) {
  std::string text = SquareText(move.from) + "-" + SquareText(move.to);
  // The piece constant less kRook is the index, so the letters must keep the order of the
  // constants.
  static constexpr std::string_view kLetters = "RNBQ";  // kRook .. kQueen
  if (move.promotion >= kRook && move.promotion <= kQueen)
    text += std::string{'(', kLetters[static_cast<size_t>(move.promotion - kRook)], ')'};
  return text;
}

std::optional<std::string> ShowPositionTree(const Ui& ui, const GameRecord& game,
                                            CollectionTree& tree) {
  ClearMessageArea(ui);
  WriteAt(ui.pc, kMessageTop, 1, "Tree: reading the games of the game directory");
  const auto progress = [&ui](size_t done, size_t total) {
    WriteAt(ui.pc, kFirstLine, 1,
            "Read " + std::to_string(done) + " of " + std::to_string(total) + " game files");
  };
  const std::vector<TreeMove> lines = tree.movesFrom(PositionBeforePly(game), progress);
  if (lines.empty()) {
    ClearMessageArea(ui);
    WriteAt(ui.pc, kMessageTop, 1, "No game of the game directory reached this position");
    ui.pc.screen().locate(kFirstLine, 1);
    PAUSE2(ui);
    return std::nullopt;
  }
  size_t first = 0;
  for (;;) {
    ShowPage(ui, lines, first);
    const KeyMouse got = WaitKeyMouse(ui);
    // The list's size stands for no choice: a digit or row below the last move fails the test at
    // the end and the page is drawn again.
    size_t chosen = lines.size();
    if (got.click()) {
      const TextCell cell = MouseCell(ui.pc);
      if (cell.row >= kFirstLine && cell.row <= kMessageBottom)
        chosen = first + static_cast<size_t>(cell.row - kFirstLine);
      else
        continue;
    } else if (got.character == 0 && got.scan == kScanPageDown) {
      // With 11 moves the top line goes 0, 5, 10 and stays there, so no page is empty.
      if (first + kLinesPerPage < lines.size()) first += kLinesPerPage;
      continue;
    } else if (got.character == 0 && got.scan == kScanPageUp) {
      // The index is unsigned and would wrap below zero, so the step back is capped at what is
      // left.
      first -= std::min(first, static_cast<size_t>(kLinesPerPage));
      continue;
    } else if (got.character >= '1' && got.character < '1' + kLinesPerPage) {
      // On the second page the key 3 gives 5 + 2, the eighth move.
      chosen = first + static_cast<size_t>(got.character - '1');
    } else {
      return std::nullopt;
    }
    if (chosen < lines.size()) return EntryTextOf(lines[chosen].move);
  }
}

}  // namespace mdx
