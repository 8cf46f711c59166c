#pragma once
// What every report writes through: the output channel it was given (2 the screen, 3 the
// printer, 1 the report file) with texts, line ends, tabs and print zones, each laid out
// by the channel's own column so that screen, paper and file agree. Also the plies of the
// game as the reports count them.

#include <string>
#include <string_view>

#include "display/board_drawing.h"
#include "game/game_record.h"
#include "ui/pc/pc.h"

namespace mdx {

class ReportWriter {
 public:
  ReportWriter(Pc& pc, int channel) : pc_(pc), channel_(channel) {}

  Pc& pc() { return pc_; }
  int channel() const { return channel_; }
  bool onScreen() const { return channel_ == kChannelScreen; }

  // A text without a line end, and a text followed by one.
  void text(std::string_view text);
  void line(std::string_view text = {});
  // Blanks up to the column (a new line first when already past it).
  void tab(int column);
  // Blanks up to the next print zone, or a new line from column 71 on.
  void zone();

 private:
  Pc& pc_;
  int channel_;
};

// The number of plies the reports walk: entries 1 to the move count, less the last when it
// is empty or "Stop" (the entry still to be made, or the end mark), never below 0.
int PliesInGame(const GameRecord& game);

// The text of ply p as a report prints it: the entry as stored for p in 1..plies, the
// empty text for any ply outside the game.
const std::string& PlyText(const GameRecord& game, int plies, int ply);

}  // namespace mdx
