// File > Dir., Headings and Purge in the real program: listings on the screen with their
// pauses, in files and on the printer; the recall; the purge's order, answers and the
// entries it must leave alone.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "program/stats_fixture.h"

namespace mdx::test {
namespace {

class FileUtilities : public StatsProgram {
 protected:
  std::vector<std::string> gameFiles() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(run.dir())) {
      const std::string name = e.path().filename().string();
      if (name[0] != '.' && name != "mardovex.dat") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

std::string Padded(const std::string& name) { return name + std::string(12 - name.size(), ' '); }

TEST_F(FileUtilities, DirectoryOnTheScreenPausesEveryTenNames) {
  for (int i = 1; i <= 25; ++i) game("G" + std::to_string(100 + i) + ".GAM", Headings{});
  run.run("FD<CR><CR>");
  EXPECT_EQ(run.text(19 + 6, 1, 24), "(B)reak or Press any key") << run.screenText();
  EXPECT_EQ(run.text(24, 1, 51), Padded("G109.GAM") + std::string(27, ' ') + "G110.GAM    ");
  run.run("FD<CR><CR>x");  // after the pause the next name starts a new line
  EXPECT_EQ(run.text(25, 1, 11), "(B)reak or ");
  EXPECT_EQ(run.text(24, 1, 8), "G119.GAM");
  run.run("FD<CR><CR>xx");  // 25 names: the last alone, then the closing line
  EXPECT_EQ(run.text(24, 1, 13), "G125.GAM     ") << run.screenText();
  EXPECT_EQ(run.text(24, 40, 1), " ");
  EXPECT_EQ(run.text(25, 1, 29), "Directory end. Press any key ");
  run.run("FD<CR><CR>b");  // "b" ends the listing without the closing line
  EXPECT_EQ(run.text(20, 1, 10), "File Menu:") << run.screenText();
  run.run("FD<CR><CR>xxx");
  EXPECT_EQ(run.text(20, 1, 10), "File Menu:");
}

// In a file every line ends, the odd last name's too; the printer gets the same and a form
// feed. A directory given at the picker becomes the game directory.
TEST_F(FileUtilities, DirectoryInAFileAndOnThePrinter) {
  for (const char* name : {"games/AB.GAM", "games/B.GAM", "games/c.gam", "games/D.TXT"})
    run.writeFile(name, GameWith(Headings{}));
  const std::string listing =
      Padded("AB.GAM") + std::string(27, ' ') + Padded("B.GAM") + "\r\n" + Padded("c.gam") + "\r\n";
  run.run("FDgames/<CR>F<CR>");
  EXPECT_EQ(run.readFile("games/DIRECT.LST"), listing);
  EXPECT_EQ(run.text(20, 1, 17), "File Menu:games/*") << run.screenText();
  run.run("FDgames/<CR>P");
  EXPECT_EQ(run.printerOutput(), listing + "\f");
}

TEST_F(FileUtilities, HeadingsInAFileAndOnTheScreen) {
  Headings b;
  b.opponent = "Jones", b.colour = "Black";
  game("A.GAM", Headings{});
  game("B.GAM", b);
  run.run("FH<CR>F<CR>");
  const std::string dashes = std::string(70, '-') + "\r\n";
  EXPECT_EQ(run.readFile("HEADINGS.LST"),
            "Tournament = Club\r\nDate = 1989-12\r\n"
            "Opening = Ruy Lopez as White              Result =  Win\r\n"
            "White = Jan Owner           (1900)\r\nBlack = Smith (2100)\r\n" +
                dashes +
                "Tournament = Club\r\nDate = 1989-12\r\n"
                "Opening = Ruy Lopez as Black              Result =  Win\r\n"
                "White = Jones (2100)\r\nBlack = Jan Owner           (1900)\r\n" +
                dashes);
  run.run("FH<CR><CR>");
  EXPECT_EQ(run.text(20, 1, 17), "Tournament = Club");
  EXPECT_EQ(run.text(25, 1, 33), "(B)reak, (R)ecall, or Press any k") << run.screenText();
  run.run("FH<CR><CR>x");
  EXPECT_EQ(run.text(24, 1, 20), "Black = Jan Owner   ");
  run.run("FH<CR><CR>b");
  EXPECT_EQ(run.text(20, 1, 10), "File Menu:");
}

// "R" at the third game loads it under its own name; the listing stops there.
TEST_F(FileUtilities, HeadingsRecallLoadsTheGame) {
  Headings third;
  third.opponent = "Li", third.tournament = "Recalled";
  game("A.GAM", Headings{});
  game("AB.GAM", Headings{});
  game("AC.GAM", third);
  run.run("FH<CR><CR>xxR");
  EXPECT_EQ(run.text(20, 1, 14), "File Menu:./AC") << run.screenText();
  run.run("FH<CR><CR>xxRQEH");  // the heading editor shows the recalled game's own headings
  EXPECT_NE(run.screenText().find("Recalled"), std::string::npos) << run.screenText();
}

// A recall whose file cannot be read is reported with its path; the game in memory keeps
// its name and headings, so a save writes it back as it was.
TEST_F(FileUtilities, AFailedRecallKeepsTheGameInMemory) {
  game("GAME.GAM", Headings{});
  Headings other;
  other.tournament = "Broken";
  std::string broken = GameWith(other);
  broken.resize(broken.find("Stop"));  // the headings and counters, then nothing
  run.writeFile("BROKEN.GAM", broken);
  run.run("FHBROKEN<CR><CR>R", {"GAME.GAM"});
  EXPECT_EQ(run.text(20, 1, 24), "Input past end of file. ") << run.screenText();
  EXPECT_EQ(run.text(21, 1, 13), "./BROKEN.GAM ");
  run.run("FHBROKEN<CR><CR>RxFS<CR>", {"GAME.GAM"});
  EXPECT_NE(run.row(20).find("\u00bb  ./GAME"), std::string::npos) << run.screenText();
  EXPECT_EQ(FileLines(run.readFile("GAME.GAM"))[0], "Club");
}

// Purge offers the last found first; "y" deletes, "n" and Enter keep.
TEST_F(FileUtilities, PurgeOrderAndAnswers) {
  for (const char* name : {"A.GAM", "B.GAM", "C.GAM"}) game(name, Headings{});
  run.run("FP<CR>");
  EXPECT_EQ(run.text(20, 1, 17), "Tournament = Club");
  EXPECT_EQ(run.text(25, 1, 25), "Delete ./C.GAM (Yes/<No>)") << run.screenText();
  run.run("FP<CR>n");
  EXPECT_EQ(run.text(25, 1, 14), "Delete ./B.GAM");
  run.run("FP<CR>n<CR>");
  EXPECT_EQ(run.text(25, 1, 14), "Delete ./A.GAM");
  EXPECT_EQ(gameFiles(), (std::vector<std::string>{"A.GAM", "B.GAM", "C.GAM"}));
  run.run("FP<CR>y");
  EXPECT_EQ(run.text(25, 1, 14), "Delete ./B.GAM");
  run.run("FP<CR>nY");
  EXPECT_EQ(gameFiles(), (std::vector<std::string>{"B.GAM"}));
  EXPECT_EQ(run.text(20, 1, 10), "File Menu:");
}

// The confirmed file and no other: not a name the pattern "AB?" also matches, not its
// twin in another letter case, not a link's target; a read-only file stays, silently.
TEST_F(FileUtilities, PurgeDeletesExactlyTheConfirmedEntry) {
  for (const char* name : {"AB.GAM", "AB?.GAM", "case.gam", "CASE.GAM", "target.gam", "RO.GAM"})
    game(name, Headings{});
  std::filesystem::create_symlink("target.gam", run.dir() / "link.gam");
  ::chmod((run.dir() / "RO.GAM").c_str(), 0444);
  // Offered: target, RO, link, case, CASE, AB?, AB.
  run.run("FP<CR>nyyynyn");
  EXPECT_EQ(gameFiles(), (std::vector<std::string>{"AB.GAM", "CASE.GAM", "RO.GAM", "target.gam"}));
  EXPECT_EQ(run.text(20, 1, 10), "File Menu:") << run.screenText();
}

// With a game in memory the picker proposes its file; the game directory stays.
TEST_F(FileUtilities, PurgeProposesTheGameInMemory) {
  game("GAME.GAM", Headings{});
  run.run("FP", {"GAME.GAM"});
  EXPECT_EQ(run.text(21, 1, 19), "Filename = GAME.GAM");
  run.run("FPsub/<CR>", {"GAME.GAM"});
  EXPECT_EQ(run.text(20, 1, 16), "File Menu:./GAME") << run.screenText();
}

// A listing's proposed name that is a symbolic link: the "exists" question says where it
// points, and R replaces the file there, the link staying; a dangling link is never written
// through (outside/x is not made): it is named, and another name is asked for.
TEST_F(FileUtilities, AListingNameThatIsALinkSaysWhereItPoints) {
  game("A.GAM", Headings{});
  std::filesystem::create_directory(run.dir() / "outside");
  run.writeFile("outside/y", "old\r\n");
  std::filesystem::create_symlink("outside/y", run.dir() / "DIRECT.LST");
  std::filesystem::create_symlink("outside/x", run.dir() / "HEADINGS.LST");
  run.run("FD<CR>F<CR>");
  EXPECT_EQ(run.text(23, 1, 80),
            "Filename = DIRECT.LST (a link to outside/y) exists. (A)ppend, (R)eplace old file")
      << run.screenText();
  run.run("FD<CR>F<CR>R");
  EXPECT_EQ(run.readFile("outside/y"), Padded("A.GAM") + "\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(run.dir() / "DIRECT.LST"));

  run.run("FH<CR>F<CR>");
  EXPECT_EQ(run.text(23, 1, 80),
            "Filename = HEADINGS.LST is a link to outside/x, which does not exist. (N)ew file")
      << run.screenText();
  run.run("FH<CR>F<CR>nOTHER<CR>");
  EXPECT_FALSE(std::filesystem::exists(run.dir() / "outside/x"));
  EXPECT_TRUE(run.exists("OTHER.LST")) << run.screenText();
}

}  // namespace
}  // namespace mdx::test
