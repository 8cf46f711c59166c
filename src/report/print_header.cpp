/*
 * Prints the game's headings in a fixed order and ends with White's line above Black's. Heading 6,
 * the owner's colour, decides which player gets ownerName and the rating h[8] and which gets h[3]
 * and h[4].
 */
#include "report/print_header.h"

namespace mdx {

namespace {

void PlayerLine(ReportWriter& out, const char* colour, const std::string& name,
                const std::string& rating) {
  out.text(std::string(colour) + " = " + name);
  out.zone();
  out.line("(" + rating + ")");
}

}  // namespace

void PrintHeader(ReportWriter& out, const GameRecord& game) {
  const auto& h = game.headings;
  if (out.onScreen()) out.pc().screen().clearWindow();
  out.line("Tournament = " + h[1]);
  out.line("Date = " + h[2]);
  out.text("Opening = " + h[5] + " as " + h[6]);
  out.zone();
  out.line("Result =  " + h[7]);
  if (h[6] == "White") {
    PlayerLine(out, "White", game.ownerName, h[8]);
    PlayerLine(out, "Black", h[3], h[4]);
  } else if (h[6] == "Black") {
    PlayerLine(out, "White", h[3], h[4]);
    PlayerLine(out, "Black", game.ownerName, h[8]);
  } else {
    // Another colour text puts this one line in place of both player lines.
    out.line(h[6] + "<> Black or White");
  }
}

}  // namespace mdx
