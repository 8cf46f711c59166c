/*
 * Lays out the moves as a two-column sheet and writes the editor's legend. The row is handed from
 * call to call: a White ply gives back its own row, a Black ply the next one, so both plies of a
 * move share a line. Moves and markers select the score window first, since the message area uses
 * another window and other colours.
 */
#include "display/score_panel.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "display/board_drawing.h"
#include "display/score_frame.h"
#include "display/screen_layout.h"
#include "ui/pc/cp437.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

// The move number with its leading blank and ") ", placed so that ")" stands in column 49
// up to move 99.
void PrintMoveNumber(TextScreen& screen, int ply, int row) {
  // Ply 17 prints " 9) " from column 47, ply 19 " 10) " from column 46; both leave the cursor at
  // column 51 for White's text.
  screen.locate(row, ply < 18 ? 47 : 46);
  screen.print(signedText((ply + 1) / 2) + ") ");
}

bool IsBlackPly(int ply) { return ply % 2 == 0; }

}  // namespace

const std::string& StoredMove(const GameRecord& game, int ply) {
  // Static, so the returned reference stays valid after the call.
  static const std::string kNone;
  if (ply < 1 || ply > kMoveCapacity) return kNone;
  return game.moves[static_cast<size_t>(ply)];
}

int ShowPly(const Ui& ui, const GameRecord& game, int ply, int row) {
  SelectScoreWindow(ui);
  TextScreen& screen = ui.pc.screen();
  if (IsBlackPly(ply)) {
    WriteAt(ui.pc, row, kBlackMoveColumn, StoredMove(game, ply));
    return row + 1;
  }
  PrintMoveNumber(screen, ply, row);
  WriteAt(ui.pc, row, screen.col(), StoredMove(game, ply));
  return row;
}

int ShowScoreLines(const Ui& ui, const GameRecord& game, int first, int last, int row) {
  for (int ply = std::max(first, 1); ply <= std::min(last, kMoveCapacity); ++ply)
    row = ShowPly(ui, game, ply, row);
  return row;
}

void ShowEntryMarker(const Ui& ui, const GameRecord& game, int ply, int row) {
  SelectScoreWindow(ui);
  TextScreen& screen = ui.pc.screen();
  const int side = IsBlackPly(ply) ? 1 : 0;
  const int c = EntryColumn(side);
  if (side == 0) PrintMoveNumber(screen, ply, row);
  // For White c is 52: "?" and 27 blanks fill columns 51 to 78, wiping Black's half too but not
  // the frame at 79.
  WriteAt(ui.pc, row, c - 1, "?" + repeat(' ', 79 - c));
  WriteAt(ui.pc, row, c - 1, StoredMove(game, ply));
}

int ShowMovesSoFar(const Ui& ui, const GameRecord& game, int ply) {
  const int side = IsBlackPly(ply) ? 1 : 0;
  // Adding side keeps the first ply odd, a White one: ply 20 and ply 21 both start at 11.
  const int first = ply < 10 ? 1 : ply - 10 + side;
  int row = ShowScoreLines(ui, game, first, ply, kFirstScoreRow);
  // ShowPly has already moved on after a Black ply, so step back to its line.
  return side == 1 ? row - 1 : row;
}

int RepageScorePanel(const Ui& ui, const GameRecord& game, int ply) {
  DrawScoreFrame(ui);
  // For ply 31, plies 13 to 30 fill rows 3 to 11 and 31 lands on row 12; ShowScoreLines raises a
  // start below 1.
  return ShowScoreLines(ui, game, ply - 18, ply, kFirstScoreRow);
}

void ShowEditorLegend(Pc& pc, const GameContext& ctx, const Settings& settings) {
  const DisplayMode mode = settings.displayMode;
  ClearMessageArea(Ui{.pc = pc, .displayMode = mode});
  TextScreen& screen = pc.screen();
  screen.locate(kMessageTop, 1);
  screen.print("Notation = " + settings.translation);
  screen.locate(kMessageTop, 40);
  screen.print("Gamefile = " + ShownName(ctx.gameName));

  struct LegendRow {
    int row;
    std::array<const char*, 3> entries;  // at columns 3, 23 and 43
  };
  static constexpr std::array<LegendRow, 5> kLegend = {{
      {21, {"(Q)uit", "(S)witch notation", "(N)ew game"}},
      {22, {"(A)nnotation", "(T)urn board", ""}},
      {23, {"(C)aptured pieces", "(I)nsert move", ""}},
      {24, {"(G)oto move n", "(D)elete move", ""}},
      {25, {"(J)ump to move n", "(M)emorize position", ""}},
  }};
  for (const LegendRow& line : kLegend) {
    for (size_t i = 0; i < line.entries.size(); ++i) {
      if (*line.entries[i] == '\0') continue;
      screen.locate(line.row, 3 + 20 * static_cast<int>(i));
      screen.print(line.entries[i]);
    }
  }
  SelectScoreWindow(Ui{.pc = pc, .displayMode = mode});
}

void ScreenBoardView::drawSquare(int rank, int file, SquareCode code) {
  DrawSquare(pc_, settings_, rank, file, code, kChannelScreen, editor_.boardTurned);
}

void ScreenBoardView::showScoreText(int column, std::string_view text) {
  SelectScoreWindow(Ui{.pc = pc_, .displayMode = settings_.displayMode});
  const int row = editor_.scoreRow;
  // Fourteen blanks cover one side's column, 51 to 64 or 65 to 78, so a shorter text leaves no
  // remains of a longer one.
  WriteAt(pc_, row, column, repeat(' ', 14));
  WriteAt(pc_, row, column, text);
}

}  // namespace mdx
