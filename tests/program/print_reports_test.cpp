// The Print menu in the real program: each report reaches the printer, a file or the
// screen; report files are found without regard to case; a printer that cannot be reached
// is reported and the main menu follows.

#include <gtest/gtest.h>

#include "program/game_fixture.h"

namespace mdx::test {
namespace {

// One saved game is opened from the command line for each run, and the keys then pick a report and
// its destination in the Print menu. After P, the second key names the report and the third sends
// it to the printer or a file, or Enter puts it on the screen. Printer jobs land in a file in the
// run's directory unless setPrinter names another target, so the tests can compare bytes as well
// as screen rows.
constexpr char kMenuHeader[] = "Print Menu: ";

class PrintReports : public ::testing::Test {
 protected:
  void SetUp() override {
    run.writeDefaultSettings();
    GameFileText game;
    game.moves = RuyLopezGame(6);
    // The entry numbered 3 puts a board between 1...e5 and White's second move; the score sheet
    // tests look for it there.
    game.annotations = {" 3  :Board = " + kStartBoard};
    game.ply = 7;
    run.writeFile("GAME.GAM", game.bytes());
  }
  int print(const std::string& keys) { return run.run(keys, {"GAME.GAM"}); }
  ProgramRun run;
};

TEST_F(PrintReports, EachReportGoesToThePrinterAsItsOwnJob) {
  struct Case {
    const char* keys;
    std::string begins;
  } cases[] = {
      {"PGP", "Tournament = Club\r\n"},
      {"PSP", "Tournament = Club\r\n"},
      {"PBP", std::string(14, ' ') + "\xC9"},
      {"PPP", "Received______/Postmarked______/Sent______\r\nClub\r\nOwner versus Smith\r\n"},
      {"PCP", "Captured pieces!!\r\n"},
  };
  for (const Case& c : cases) {
    // Removing the earlier output leaves only this case's job to compare. On the first pass there
    // may be no file, so the result is ignored.
    std::remove((run.dir() / ".printer").c_str());
    print(c.keys);
    const std::string printed = run.printerOutput();
    EXPECT_EQ(printed.substr(0, c.begins.size()), c.begins) << c.keys << "\n" << run.screenText();
    EXPECT_EQ(run.row(20).substr(0, 12), kMenuHeader) << c.keys << " back in the Print menu";
  }
  std::remove((run.dir() / ".printer").c_str());
  print("PSP");
  const std::string sheet = run.printerOutput();
  EXPECT_NE(sheet.find(std::string(60, '-') + "\r\n 1)  e4       e5\r\n\r\n\r\n"),
            std::string::npos);
  EXPECT_NE(sheet.find("Position after  1 ) ...e5\r\n"), std::string::npos) << sheet;
}

// "board.prt" is the report file "BOARD.PRT" asks for: replaced, its spelling kept.
TEST_F(PrintReports, AReportFileIsFoundWithoutRegardToCase) {
  run.writeFile("board.prt", "old\r\n");
  // Enter accepts the offered file name; R then replaces the existing file, A appends to it and
  // Escape leaves it alone.
  print("PBF<CR>R");
  EXPECT_FALSE(run.exists("BOARD.PRT"));
  EXPECT_EQ(run.readFile("board.prt").substr(0, 15), std::string(14, ' ') + "\xC9");
  print("PBF<CR>A");
  const std::string twice = run.readFile("board.prt");
  // The search starts at 1 to skip the first board's corner. Two equal reports put the second
  // corner exactly halfway, at 500 of 1000 bytes for example; if there is no second one, the
  // doubled npos wraps to a value that cannot match.
  EXPECT_EQ(twice.find(std::string(14, ' ') + "\xC9", 1) * 2, twice.size());
  print("PBF<CR><Esc>");
  EXPECT_EQ(run.readFile("board.prt"), twice);
  EXPECT_EQ(run.row(20).substr(0, 12), kMenuHeader);
}

// Each run repeats the report from the start and goes one key further than the first pause.
TEST_F(PrintReports, OnTheScreenWithItsPauses) {
  print("PS<CR>");
  EXPECT_EQ(run.text(20, 1, 17), "Tournament = Club");
  EXPECT_EQ(run.text(25, 1, 24), "(B)reak or Press any key");
  print("PS<CR>x");  // the board annotation before move 2 waits for a key
  EXPECT_EQ(run.text(20, 1, 16), " 1)  e4       e5") << run.screenText();
  EXPECT_EQ(run.text(21, 1, 25), "Position after  1 ) ...e5");
  print("PS<CR>B");
  EXPECT_EQ(run.row(20).substr(0, 12), kMenuHeader) << "Break: back to the menu";
  EXPECT_EQ(run.printerOutput(), "");
}

TEST_F(PrintReports, APrinterThatCannotBeReachedIsReported) {
  struct Case {
    const char* printer;
    const char* message;
  } cases[] = {
      {"|/nonexistent/lp", "The device is unavailable!  Check its status.  Press any key"},
      {"|cat > /dev/null; exit 2", "Device Fault!  Press any key"},
      {"/nonexistent/printer", "The device is unavailable!  Check its status.  Press any key"},
  };
  for (const Case& c : cases) {
    run.setPrinter(c.printer);
    print("PCP");
    EXPECT_EQ(run.row(20).substr(0, std::string(c.message).size()), c.message) << c.printer;
    // The extra key dismisses the message, and the main menu follows, not the Print menu.
    print("PCPx");
    EXPECT_EQ(run.row(20).substr(0, 21), "MARDOVEX Version 6.00") << c.printer;
  }
}

}  // namespace
}  // namespace mdx::test
