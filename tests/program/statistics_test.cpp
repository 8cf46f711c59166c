// Stats in the real program: the selection screen's keys, the search's criteria over game
// files on disk, the report in a file, on the printer and on the screen, and the errors.

#include <gtest/gtest.h>

#include "program/stats_fixture.h"

namespace mdx::test {
namespace {

const std::string kDashes = std::string(80, '-');

struct Cell {
  int row, col;
  std::string text;
};

// The selection screen and the confirmation after the keys (typed after "S").
TEST_F(StatsProgram, SelectionKeysShowMaskMarkersCriteriaAndPattern) {
  struct Case {
    const char* keys;
    std::vector<Cell> shown;
  } cases[] = {
      {"",
       {{20, 1, "Statistics assembler:"},
        {22, 19, "*(A)ssemble all"},
        {20, 25, "Select specifier for compilation of statistics."}}},
      {"3w", {{20, 25, "Search algorithm =  2 "}, {24, 19, "*(S)core"}, {22, 19, " "}}},
      {"3w3", {{24, 19, " (S)core"}, {22, 19, "*"}}},
      {"2club<CR>5b9 jan <CR>",
       {{20, 25, "Search algorithm =  137 "}, {23, 19, "*"}, {21, 39, "*"}, {25, 39, "*"}}},
      // The confirmation shows the pattern and the criteria at their places.
      {"6smith<CR>7 89<CR>G<CR>",
       {{20, 1, "Searching algorithms for ./SMIT??89.GAM (<Yes>/No)"},
        {23, 1, "Opponent = SMITH"}}},
      {"6smith<CR>7 89<CR>6G<CR>", {{20, 1, "Searching algorithms for ./??????89.GAM"}}},
      // The date as a game file stores it searches the characters its file names carry;
      // a "/" never moves the search to another directory.
      {"71989-12<CR>G<CR>", {{20, 1, "Searching algorithms for ./????9-12.GAM"}}},
      {"712/89<CR>6a/b<CR>G<CR>",
       {{20, 1, "Searching algorithms for ./A?B?2?89.GAM"}, {23, 1, "Opponent = A/B"}}},
      {"2club<CR>3d4ruy<CR>5<CR>9jan<CR>G<CR>",
       {{21, 1, "Tournament = CLUB"},
        {21, 60, "Results = Draw"},
        {22, 1, "Opening = RUY"},
        {22, 60, "Color = White"},
        {23, 40, "Owner = JAN"}}},
      {"3aG<CR>", {{21, 60, "Results = ?"}}},
      {"3<CR>G<CR>", {{21, 60, "Results = All"}}},
      // Assemble all: no specifier, every name.
      {"6smith<CR>3w1G<CR>",
       {{20, 1, "Searching algorithms for ./????????.GAM (<Yes>/No)"},
        {21, 60, "         "},
        {23, 1, "           "}}},
      // A pattern typed at the directory prompt is made 8 characters before Date writes.
      {"G<BS>AB*<CR>N7 89<CR>G<CR>", {{20, 1, "Searching algorithms for ./AB????89.GAM"}}},
  };
  for (const Case& c : cases) {
    run.run(std::string("S") + c.keys);
    for (const Cell& cell : c.shown) {
      EXPECT_EQ(run.text(cell.row, cell.col, static_cast<int>(cell.text.size())), cell.text)
          << c.keys << "\n"
          << run.screenText();
    }
  }
}

// The seven ratings entries: Enter and Escape keep a value, typing replaces it (halves to
// even), the pairs are put in order, and Assemble all keeps the numbers.
TEST_F(StatsProgram, RatingEntriesAndTheRatingsLine) {
  struct Case {
    const char* keys;
    const char* line;  // the ratings line at row 24 of the confirmation
  } cases[] = {
      {"81800<CR>1500<CR><CR><CR>l100<CR><CR>",
       "Jan Owner 1500  to  1800  / Opponent  0  to  9999  Lower from  100  to  9999 "},
      {"8<Esc><CR>1800.5<CR>1801.5<CR>h-7<CR>7<CR>",
       "Jan Owner 0  to  9999  / Opponent  1800  to  1802  Higher from -7  to  7 "},
      // A first key that types nothing starts the entry empty.
      {"8<BS>1800<CR><Left>2000<CR><Tab>x<CR><Up><CR><CR><CR><CR>",
       "Jan Owner 1800  to  2000  / Opponent  0  to  0  All from  0  to  9999 "},
      {"81800<CR><CR><CR><CR>l<CR><CR>18<CR><CR><CR><CR><CR><CR><CR>",
       "Jan Owner 1800  to  9999  / Opponent  0  to  9999  All from  0  to  9999 "},
  };
  for (const Case& c : cases) {
    run.run(std::string("S") + c.keys + "G<CR>");
    EXPECT_EQ(run.text(24, 1, static_cast<int>(std::string(c.line).size())), c.line)
        << c.keys << "\n"
        << run.screenText();
  }
  // A value outside 16 bits is refused with a beep; the shown one stays.
  run.run("S840000<CR>-32768<CR><CR><CR>a<CR>99999<CR>G<CR>");
  EXPECT_EQ(run.text(24, 1, 71),
            "Jan Owner-32768  to  0  / Opponent  0  to  9999  All from  0  to  9999 ");
  EXPECT_EQ(run.soundLog(), "beep\nbeep\n");
  run.run("S8");
  EXPECT_EQ(run.text(20, 25, 27), "Jan Owner base rating =  0 ");
  run.run("S81<CR>");
  EXPECT_EQ(run.text(20, 25, 32), "Jan Owner ceiling rating =  9999");
}

// The markers and the status line in the marker colours, the prompts in the prompt
// colours, by display mode.
TEST_F(StatsProgram, MarkerAndPromptColours) {
  struct Case {
    const char* mode;
    int marker, prompt;  // foreground + 16 x background
  } cases[] = {{"Monochrome", 14 + 16 * 1, 7 + 16 * 1}, {"EGA text mode", 6 + 16 * 2, 5 + 16 * 2}};
  for (const Case& c : cases) {
    run.writeFile("mardovex.dat", SettingsBytes("./", "Jan Owner", c.mode, "English algebraic"));
    run.run("S");
    EXPECT_EQ(run.attr(22, 19), c.marker) << c.mode;
    EXPECT_EQ(run.attr(20, 25), c.marker) << c.mode;
    run.run("S2");
    EXPECT_EQ(run.text(20, 25, 13), "Tournament = ") << c.mode;
    EXPECT_EQ(run.attr(20, 25), c.prompt) << c.mode;
  }
}

TEST_F(StatsProgram, LeavingAndClickingGo) {
  for (const char* keys : {"0", "X", "x", "Q", "q"}) {
    run.run(std::string("S") + keys);
    EXPECT_EQ(run.text(20, 1, 21), "MARDOVEX Version 6.00") << keys;
  }
  run.run("S<Click 21,61>");
  EXPECT_EQ(run.text(20, 1, 21), "Statistics directory ") << run.screenText();
}

// Each criterion keeps and drops over the same six game files.
TEST_F(StatsProgram, CriteriaKeepAndDropGamesOnDisk) {
  Headings a;  // Club / Smith / Ruy Lopez / White / Win, owner 1900 against 2100
  Headings b;  // each file is named as a save names it: opponent and date
  b.tournament = "CLUB 1989", b.opponent = "Jones", b.opening = "RUY LOPEZ, closed",
  b.colour = "Black", b.result = "Draw", b.ownerRating = "1800", b.opponentRating = "1650";
  Headings c;
  c.tournament = "The club", c.date = "1990-01", c.opening = "Caro-Kann", c.result = "?";
  Headings d;
  d.tournament = "Open", d.opponent = "Brown", d.opening = "Sicilian", d.colour = "Black",
  d.result = "Adjourned", d.owner = "Piet", d.ownerRating = "1800", d.opponentRating = "1750";
  Headings e;
  e.opponent = "Li", e.date = "7", e.opening = "", e.colour = "Neither", e.result = "Loss",
  e.ownerRating = "1800", e.opponentRating = "1900";
  game("Smit9-12.GAM", a);
  game("Jone9-12.GAM", b);
  game("Smit0-01.GAM", c);
  game("Brow9-12.GAM", d);
  game("li-----7.gam", e);
  game("NOTAGAME.TXT", a);
  struct Case {
    const char* selection;
    int counted;
  } cases[] = {
      {"", 4},       // the unfinished game is left out
      {"3<CR>", 5},  // Score "All"
      {"3a", 1},     // only "?"
      {"3w", 1},
      {"2club<CR>", 3},  // Club, CLUB 1989 and e's Club; not The club, not the unfinished
      {"4RUY<CR>", 2},
      {"5b", 2},
      {"5<CR>", 1},       // White: a's; c is unfinished, e is Neither
      {"6SMI<CR>", 1},    // a; the other Smith is unfinished
      {"7 9-12<CR>", 3},  // the pattern ????9-12: a, b and d
      {"9pie<CR>", 1},
      // Lower with a minimum difference of 100: b (1800 / 1650) passes, d (50 apart) and
      // e (opponent higher) do not, nor a.
      {"8<CR><CR><CR><CR>l100<CR><CR>", 1},
      {"8<CR><CR><CR><CR><CR><CR><CR>", 4},
  };
  for (const Case& c : cases) {
    const std::string text = report(c.selection + SearchToFileKeys());
    EXPECT_EQ(GamesCounted(text), c.counted) << c.selection << "\n" << text << run.screenText();
  }
}

// The report file byte for byte: the "Filename = " lines of the kept games before the
// report's form feed, and the rows: "Ruy Lopez" and "RUY LOPEZ, closed" share RUY, a
// heading 6 that is not "White" counts as Black, any other result as active, and an empty
// opening has a row of its own.
TEST_F(StatsProgram, ReportFileByteForByte) {
  Headings a;
  Headings b;
  b.opening = "RUY LOPEZ, closed", b.colour = "Black", b.result = "Draw";
  Headings c;
  c.opening = "", c.colour = "white", c.result = "Adjourned";
  Headings d;
  d.opening = "Caro-Kann", d.result = "Loss";
  game("A.GAM", a);
  game("B.GAM", b);
  game("C.GAM", c);
  game("D.GAM", d);
  const std::string text = report("3<CR>" + SearchToFileKeys("YN"));
  const std::string dashes = kDashes + "\r\n";
  const std::string expected =
      "Filename = ./A.GAM\r\nFilename = ./B.GAM\r\nFilename = ./C.GAM\r\nFilename = ./D.GAM\r\n"
      "\f\r\n"
      "Results for filename = ./????????.GAM\r\n" +
      dashes + "Search String(s)\r\nResults = All\r\n" + dashes +
      "OPENING       WHITE                       BLACK\r\n"
      "              Wins/Draws/Losses/Active    Wins/Draws/Losses/Active\r\n" +
      dashes +
      "RUY            1 / 0 / 0 / 0               0 / 1 / 0 / 0 \r\n"
      "               0 / 0 / 0 / 0               0 / 0 / 0 / 1 \r\n"
      "CAR            0 / 0 / 1 / 0               0 / 0 / 0 / 0 \r\n" +
      dashes +
      "Sub totals =   1 / 0 / 1 / 0               0 / 1 / 0 / 1 \r\n"
      "Totals =       1 / 1 / 1 / 1              out of  4  games\r\n"
      "\f\r\n";
  EXPECT_EQ(text, expected);
  // Replaced when it is there (R), appended to (A).
  run.run("S3<CR>G<CR><CR>F<CR>RNN<CR>Q");
  EXPECT_EQ(run.readFile("Stats.LST"), expected.substr(expected.find('\f')));
  run.run("S3<CR>G<CR><CR>F<CR>ANN<CR>Q");
  EXPECT_EQ(run.readFile("Stats.LST"),
            expected.substr(expected.find('\f')) + expected.substr(expected.find('\f')));
}

// On the printer the same bytes as one job; headings listed there are followed by a line
// of 80 "-".
TEST_F(StatsProgram, ReportOnThePrinterWithHeadings) {
  game("A.GAM", Headings{});
  run.run("SG<CR><CR>PNY<CR>");
  const std::string printed = run.printerOutput();
  const std::string block =
      "Tournament = Club\r\nDate = 1989-12\r\n"
      "Opening = Ruy Lopez as White              Result =  Win\r\n"
      "White = Jan Owner           (1900)\r\nBlack = Smith (2100)\r\n" +
      kDashes + "\r\n\f\r\nResults for filename = ./????????.GAM\r\n";
  EXPECT_EQ(printed.substr(0, block.size()), block) << printed;
  EXPECT_EQ(printed.substr(printed.size() - 3), "\f\r\n");
  EXPECT_EQ(GamesCounted(printed), 1);
  EXPECT_EQ(run.text(20, 1, 21), "Statistics assembler:") << "back at the selection";
}

// On the screen: the progress, the pause at each listed game, the report's waits.
TEST_F(StatsProgram, ScreenReportWaits) {
  for (const char* name : {"A.GAM", "B.GAM", "C.GAM"}) game(name, Headings{});
  run.run("SG<CR><CR><CR>NN");
  EXPECT_EQ(run.text(20, 1, 29), "Clearing all prior statistics");
  EXPECT_EQ(run.text(21, 1, 25), "Assembling ./????????.GAM");
  EXPECT_EQ(run.text(22, 1, 14), "End of search!");
  EXPECT_EQ(run.text(23, 1, 24), "(B)reak or Press any key");
  run.run("SG<CR><CR><CR>NN<CR>");  // the report waits after the criteria
  EXPECT_EQ(run.text(20, 1, 38), "Results for filename = ./????????.GAM ");
  EXPECT_EQ(run.row(23), kDashes);
  run.run("SG<CR><CR><CR>NN<CR>x");  // and at its end
  EXPECT_EQ(run.text(24, 1, 45), "Totals =       3 / 0 / 0 / 0              out");
  run.run("SG<CR><CR><CR>NN<CR>xx");
  EXPECT_EQ(run.text(20, 1, 21), "Statistics assembler:");
  run.run("SG<CR><CR><CR>NNb");  // "B" at "End of search!" skips the report
  EXPECT_EQ(run.text(20, 1, 21), "Statistics assembler:");
}

// "B" at the pause after a listed game ends the search with that game counted.
TEST_F(StatsProgram, BreakAtAListedGameCountsIt) {
  for (const char* name : {"A.GAM", "B.GAM", "C.GAM"}) game(name, Headings{});
  run.run("SG<CR><CR><CR>NYxb");
  EXPECT_EQ(run.text(20, 1, 14), "End of search!") << run.screenText();
  run.run("SG<CR><CR><CR>NYxb<CR>x");
  EXPECT_EQ(run.text(24, 1, 58), "Totals =       2 / 0 / 0 / 0              out of  2  games")
      << run.screenText();
}

// The owner the ratings name is the game's own, also after a search read other owners.
TEST_F(StatsProgram, RatingsNameTheOwnerAsOnEntering) {
  Headings other;
  other.owner = "Somebody Else";
  game("A.GAM", other);
  run.run("SG<CR><CR><CR>NN<CR>xx8");
  EXPECT_EQ(run.text(20, 25, 27), "Jan Owner base rating =  0 ") << run.screenText();
}

// A game file that cannot be read among others: the report names it, no report file is
// left, and the main menu follows with the game in memory as it was.
TEST_F(StatsProgram, AnUnreadableGameFileIsReportedAndTheGameStays) {
  game("GAME.GAM", Headings{});
  game("A.GAM", Headings{});
  run.writeFile("SHORT.GAM", "Club\r\n1989\r\n");
  run.run("SG<CR><CR>F<CR>NN", {"GAME.GAM"});
  EXPECT_EQ(run.text(20, 1, 50), "Input past end of file.  Press any key to continue")
      << run.screenText();
  EXPECT_EQ(run.text(21, 1, 12), "./SHORT.GAM ");
  run.run("SG<CR><CR>F<CR>NNx", {"GAME.GAM"});
  EXPECT_NE(run.row(20).find("\u00bb  ./GAME"), std::string::npos) << run.screenText();
  EXPECT_FALSE(run.exists("Stats.LST"));
  run.run("SG<CR><CR>PNNx", {"GAME.GAM"});
  EXPECT_EQ(run.printerOutput(), "") << "the printer job is dropped";
}

// A picker cancelled at the directory prompt or at the destination runs no search.
TEST_F(StatsProgram, CancelsRunNoSearch) {
  game("A.GAM", Headings{});
  for (const char* keys : {"SG<Esc>", "SG<CR><CR><Esc>", "SG<CR><CR>F<Esc>"}) {
    run.run(keys);
    EXPECT_EQ(run.text(20, 1, 21), "Statistics assembler:") << keys << "\n" << run.screenText();
  }
  EXPECT_FALSE(run.exists("Stats.LST"));
}

}  // namespace
}  // namespace mdx::test
