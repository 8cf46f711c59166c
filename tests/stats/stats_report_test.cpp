// The report's lines as the printer and a file get them, byte for byte, the print zones
// with wide counts, and the screen's waits.

#include "stats/stats_report.h"

#include <gtest/gtest.h>

#include "report/report_rig.h"

namespace mdx {
namespace {

using test::ReportRig;

GameHeadings Game(const char* opening, const char* colour, const char* result) {
  GameHeadings g;
  g.headings[5] = opening;
  g.headings[6] = colour;
  g.headings[7] = result;
  return g;
}

void CountMany(Tally& tally, const char* opening, const char* colour, const char* result, int n) {
  for (int i = 0; i < n; ++i) tally.count(Game(opening, colour, result));
}

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
const std::string kDashes = std::string(80, '-') + "\r\n";

TEST(StatsReport, PrintedByteForByte) {
  ReportRig rig;
  Selection s;
  s.criteria[kSlotTournament] = "CLUB";
  s.criteria[kSlotScore] = "All";
  s.criteria[kSlotOwner] = "JAN";
  s.criteria[kSlotRatings] = "Lower";
  s.ratings.minDifference = 100;
  Tally tally;
  CountMany(tally, "Ruy Lopez", "White", "Win", 3);
  tally.count(Game("RUY LOPEZ, closed", "White", "Draw"));
  tally.count(Game("Ruy", "Black", "Win"));
  CountMany(tally, "Ruy", "Black", "Loss", 2);
  tally.count(Game("", "White", "?"));
  const std::string paper = rig.paper([&](ReportWriter& out, ReportSource&) {
    WriteStatsReport(out, 0, "./????????.GAM", s, "Jan Owner", tally);
  });
  const std::string expected =
      "\f\r\n"
      "Results for filename = ./????????.GAM\r\n" +
      kDashes +
      "Search String(s)\r\n"
      "Tournament = CLUB\r\n"
      "Results = All\r\n"
      "Owner = JAN\r\n"
      "Jan Owner 0  to  9999  / Opponent  0  to  9999  Lower from  100  to  9999 \r\n" +
      kDashes + "OPENING" + Blanks(7) + "WHITE" + Blanks(23) + "BLACK\r\n" + Blanks(14) +
      "Wins/Draws/Losses/Active" + Blanks(4) + "Wins/Draws/Losses/Active\r\n" + kDashes + "RUY" +
      Blanks(11) + " 3 / 1 / 0 / 0 " + Blanks(13) + " 1 / 0 / 2 / 0 \r\n" + Blanks(14) +
      " 0 / 0 / 0 / 1 " + Blanks(13) + " 0 / 0 / 0 / 0 \r\n" + kDashes +
      "Sub totals = " + Blanks(1) + " 3 / 1 / 0 / 1 " + Blanks(13) + " 1 / 0 / 2 / 0 \r\n" +
      "Totals = " + Blanks(5) + " 4 / 1 / 2 / 1 " + Blanks(13) + "out of  8  games\r\n" + "\f\r\n";
  EXPECT_EQ(paper, expected);
}

// Counts of five and six digits push the next zone on: each side starts at the first zone
// after what stands before it.
TEST(StatsReport, WideCountsTakeTheNextZone) {
  ReportRig rig;
  Selection s;
  Tally tally;
  CountMany(tally, "BIG", "White", "Win", 12345);
  CountMany(tally, "BIG", "Black", "Win", 123456);
  for (const char* result : {"Win", "Draw", "Loss", "?"})
    CountMany(tally, "WID", "White", result, 12345);
  const std::string paper = rig.paper(
      [&](ReportWriter& out, ReportSource&) { WriteStatsReport(out, 0, "./*.GAM", s, "", tally); });
  EXPECT_NE(paper.find("BIG" + Blanks(11) + " 12345 / 0 / 0 / 0 " + Blanks(9) +
                       " 123456 / 0 / 0 / 0 \r\n"),
            std::string::npos)
      << paper;
  EXPECT_NE(paper.find("WID" + Blanks(11) + " 12345 / 12345 / 12345 / 12345 " + Blanks(11) +
                       " 0 / 0 / 0 / 0 \r\n"),
            std::string::npos)
      << paper;
  EXPECT_NE(paper.find("Totals = " + Blanks(5) + " 148146 / 12345 / 12345 / 12345 " + Blanks(10) +
                       "out of  185181  games\r\n"),
            std::string::npos)
      << paper;
}

// On the screen the report waits after the criteria, after the rows 3, 8, 13, ... and at
// its end, and has no form feeds.
TEST(StatsReport, OnTheScreenItWaits) {
  Tally tally;
  for (char c = 'A'; c < 'A' + 8; ++c) tally.count(Game(std::string(3, c).c_str(), "White", "Win"));
  for (const auto& [keys, done] : {std::pair{"xxxx", true}, std::pair{"xxx", false}}) {
    ReportRig rig(keys);
    const bool finished = rig.screen([&](ReportWriter& out, ReportSource&) {
      WriteStatsReport(out, 0, "./*.GAM", Selection{}, "", tally);
    });
    EXPECT_EQ(finished, done) << keys;
  }
  ReportRig rig("x");  // waiting after row 3, before its line ends
  rig.screen([&](ReportWriter& out, ReportSource&) {
    WriteStatsReport(out, 0, "./*.GAM", Selection{}, "", tally);
  });
  EXPECT_EQ(rig.text(25, 1, 3), "CCC");
  EXPECT_EQ(rig.text(24, 1, 3), "BBB");
  EXPECT_EQ(rig.row(20).find('\f'), std::string::npos);
}

}  // namespace
}  // namespace mdx
