#pragma once
// Game files with chosen headings and the keys of a statistics search, for the
// whole-program tests of the statistics and the directory, heading and purge utilities.

#include <gtest/gtest.h>

#include <string>

#include "program/game_fixture.h"
#include "program/settings_fixture.h"
#include "support/program_run.h"

namespace mdx::test {

// The nine heading lines of a game: tournament, date, opponent, opponent's rating,
// opening, the owner's colour, result, owner's rating and the owner line.
struct Headings {
  std::string tournament = "Club", date = "1989-12", opponent = "Smith", opponentRating = "2100",
              opening = "Ruy Lopez", colour = "White", result = "Win", ownerRating = "1900",
              owner = "Jan Owner";
};

// A whole game file (one move list entry "Stop", the start position) with the headings.
inline std::string GameWith(const Headings& h) {
  std::string out;
  for (const std::string& line :
       {h.tournament, h.date, h.opponent, h.opponentRating, h.opening, h.colour, h.result,
        h.ownerRating, h.owner, std::string(" 0 "), std::string(" 1 "), std::string(" 1 "),
        std::string(" 1 "), std::string("Stop")})
    out += line + "\r\n";
  for (char square : kStartBoard) out += std::string(1, square) + "\r\n";
  return out;
}

// Keys after the selection: "(G)o", the directory prompt and the confirmation taken as
// they stand, the report to the file "Stats.LST" (replaced when it is there), no listing,
// the report after "End of search!", and Quit back at the selection screen.
inline std::string SearchToFileKeys(const std::string& listing = "NN") {
  return "G<CR><CR>F<CR>" + listing + "<CR>Q";
}

class StatsProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    run.writeFile("mardovex.dat",
                  SettingsBytes("./", "Jan Owner", "Monochrome", "English algebraic"));
  }
  void game(const std::string& name, const Headings& h) const { run.writeFile(name, GameWith(h)); }
  // Runs Stats with the keys; the report file's text afterwards ("" when none was written).
  std::string report(const std::string& keys, const std::vector<std::string>& args = {}) {
    std::remove((run.dir() / "Stats.LST").c_str());
    run.run("S" + keys, args);
    return run.exists("Stats.LST") ? run.readFile("Stats.LST") : "";
  }
  ProgramRun run;
};

// The "out of N games" of a report text, -1 when it has none.
inline int GamesCounted(const std::string& report) {
  const size_t at = report.find("out of ");
  if (at == std::string::npos) return -1;
  return std::stoi(report.substr(at + 7));
}

}  // namespace mdx::test
