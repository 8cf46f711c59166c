/*
 * Passes report output on to the channel layer, which keeps the columns, and counts and fetches
 * the plies of a game.
 */
#include "report/report_writer.h"

#include <algorithm>

namespace mdx {

void ReportWriter::text(std::string_view text) {
  pc_.channels().write(channel_, std::string(text));
}

void ReportWriter::line(std::string_view text) {
  pc_.channels().writeLine(channel_, std::string(text));
}

void ReportWriter::tab(int column) { pc_.channels().tab(channel_, column); }

void ReportWriter::zone() { pc_.channels().nextZone(channel_); }

int PliesInGame(const GameRecord& game) {
  int plies = std::clamp(game.moveCount, 0, kMoveCapacity);
  // The clamp keeps this index in range; with no moves entry 0 is read but not judged. Five
  // entries ending in "Stop" give 4.
  const std::string& last = game.moves[static_cast<size_t>(plies)];
  if (plies > 0 && (last.empty() || last == "Stop")) --plies;
  return plies;
}

const std::string& PlyText(const GameRecord& game, int plies, int ply) {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::string kNone;
  if (ply < 1 || ply > plies) return kNone;
  return game.moves[static_cast<size_t>(ply)];
}

}  // namespace mdx
