#pragma once
// The score panel's contents: the two-column score sheet of the game's moves (one full
// move a line, White's text from column 51, Black's from column 65), the entry marker of
// the ply being entered, the paging of a full panel, and the game editor's status line and
// command legend in the message area.

#include <string>
#include <string_view>

#include "game/session.h"
#include "rules/board_view.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

inline constexpr int kFirstScoreRow = 3, kLastScoreRow = 17;
inline constexpr int kWhiteMoveColumn = 51, kBlackMoveColumn = 65;

// The entry column of the side to move: 52 for White, 66 for Black. The marker and the
// entry text stand one column to its left.
constexpr int EntryColumn(int sideToMove) { return 14 * sideToMove + 52; }

// Move list entry i, or the empty text for an index outside 1..200.
const std::string& StoredMove(const GameRecord& game, int ply);

// Prints ply i on a row: for White the move number, ") " and the text, for Black the text
// at column 65. Returns the row for the next ply (one further after a Black ply).
int ShowPly(const Ui& ui, const GameRecord& game, int ply, int row);

// ShowPly for plies first..last (those inside 1..200) from a row; returns the row after.
int ShowScoreLines(const Ui& ui, const GameRecord& game, int first, int last, int row);

// Marks ply n on a row: for White the move number, then "?" and blanks to column 78 from
// the entry column - 1, then the stored text over it (an empty text leaves the "?").
void ShowEntryMarker(const Ui& ui, const GameRecord& game, int ply, int row);

// The moves before ply n on an empty panel, starting with a White ply: plies 1..n, or the
// last five or so moves from n - 10 (White to move) or n - 9 (Black to move). Returns the
// row of n's entry (Black's shares the line of White's last move).
int ShowMovesSoFar(const Ui& ui, const GameRecord& game, int ply);

// A full panel starts again: a fresh frame with plies n - 18..n from row 3 (nine moves and
// the ply being entered). Returns the row of n's entry.
int RepageScorePanel(const Ui& ui, const GameRecord& game, int ply);

// The message area while a game is edited: "Notation = " and the translation, "Gamefile = "
// and the game name, and the command legend on rows 21-25. The score window and colours
// are selected afterwards.
void ShowEditorLegend(Pc& pc, const GameContext& ctx, const Settings& settings);

// The screen as the rules see it while the editor plays a move: squares drawn on the board
// in the display mode and orientation, move texts printed on the editor's current score
// row (both read from the editor state as they stand at the call).
class ScreenBoardView final : public BoardView {
 public:
  ScreenBoardView(Pc& pc, const EditorState& editor, const Settings& settings)
      : pc_(pc), editor_(editor), settings_(settings) {}
  void drawSquare(int rank, int file, SquareCode code) override;
  void showScoreText(int column, std::string_view text) override;

 private:
  Pc& pc_;
  const EditorState& editor_;
  const Settings& settings_;
};

}  // namespace mdx
