// File > Save, File > Open and the game named on the command line: the names a save
// proposes and writes, the file of an empty game, the search an Open makes, reading and
// saving again, and the failures that must leave the game in memory and the old file alone.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "program/game_fixture.h"

namespace mdx::test {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The main menu header for a game at a move.
std::string HeaderOf(int move, const std::string& location) {
  return "MARDOVEX Version 6.00  \u00ab Move # " + std::to_string(move) + " \u00bb  " + location;
}

class GameFiles : public ::testing::Test {
 protected:
  void SetUp() override { run.writeDefaultSettings(); }

  // The files of the run's directory other than the settings and the run's own.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(run.dir())) {
      const std::string name = entry.path().filename().string();
      if (name != "mardovex.dat" && name[0] != '.') names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Header() const { return run.row(20); }
  // The header of a game given on the command line, in the working directory ("./").
  std::string ArgumentHeader(int move, const std::string& name) const {
    return HeaderOf(move, "./" + name);
  }

  ProgramRun run;
};

TEST_F(GameFiles, AnEmptyGameHas78Lines) {
  run.run(NewGameKeys() + "Q<CR>FS<CR>");
  const std::string bytes = run.readFile("Oppo9999.GAM");
  const auto lines = FileLines(bytes);
  ASSERT_EQ(lines.size(), 78u) << run.screenText();
  const std::vector<std::string> head = {"",      "999999", "Opponent", "",    "Not defined",
                                         "White", "?",      "",         "",    " 0 ",
                                         " 1 ",   " 1 ",    " 1 ",      "Stop"};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 14), head);
  std::string board;
  for (size_t i = 14; i < lines.size(); ++i) board += lines[i];
  EXPECT_EQ(board, kStartBoard);
  EXPECT_EQ(bytes.substr(bytes.size() - 3), "8\r\n") << "nothing after the last board line";
  EXPECT_TRUE(StartsWith(Header(), HeaderOf(1, "./Oppo9999 "))) << run.screenText();
}

// The owner of the settings is the owner of a new game, and a saved game keeps it.
TEST_F(GameFiles, TheOwnerOfTheSettingsIsSavedWithTheGame) {
  run.writeFile("mardovex.dat",
                "./\r\nJan Owner\r\nMonochrome\r\nEnglish algebraic\r\n 0 \r\n 4 \r\n 1 \r\n"
                " 63 \r\n 0 \r\n 3 \r\n 6 \r\n");
  run.run(NewGameKeys() + "Q<CR>FS<CR>");
  const auto lines = FileLines(run.readFile("Oppo9999.GAM"));
  ASSERT_GT(lines.size(), 9u) << run.screenText();
  EXPECT_EQ(lines[8], "Jan Owner");
}

TEST_F(GameFiles, SaveProposesTheNameFromOpponentAndDate) {
  const std::string headings = "EN<CR>1989-12<CR><CR><CR><CR>Smith<CR><CR><CR><CR>";
  run.run(headings + "Q<CR>FS");
  EXPECT_EQ(run.text(20, 1, 21), "Save Game Utility: ./") << run.screenText();
  EXPECT_EQ(run.text(21, 1, 23), "Filename = Smit9-12.GAM");
  run.run(headings + "Q<CR>FS<CR>");
  EXPECT_EQ(Files(), std::vector<std::string>{"Smit9-12.GAM"});
  EXPECT_TRUE(StartsWith(Header(), HeaderOf(1, "./Smit9-12 "))) << run.screenText();
}

// A typed name is padded with "-"; Open pads it with "?" and finds the file through that.
TEST_F(GameFiles, TypedNamesSaveAndOpenWithTheirPadding) {
  run.run(NewGameKeys() + "e4<CR>e5<CR>Q<CR>FSKASP<CR>");
  ASSERT_EQ(Files(), std::vector<std::string>{"KASP----.GAM"});
  const std::string saved = run.readFile("KASP----.GAM");
  run.writeFile("KASPAROV1.GAM", "not a game");  // nine characters: KASP???? does not match
  run.writeFile("AAAA----.GAM", "not a game");

  run.run("FO");
  EXPECT_EQ(run.text(20, 1, 21), "Open Game Utility: ./") << run.screenText();
  EXPECT_EQ(run.text(21, 1, 16), "Filename = *.GAM");
  run.run("FOkasp<CR>");
  EXPECT_TRUE(StartsWith(Header(), HeaderOf(2, "./KASP---- "))) << run.screenText();
  EXPECT_EQ(run.text(10, 19, 1), "P") << "the board as saved: e4";
  EXPECT_EQ(run.text(8, 19, 1), "P") << "and e5";
  EXPECT_EQ(ScoreRow(run, 3), std::string(33, ' ')) << "a fresh score frame";

  run.run("FOkasp<CR>FS<CR>");
  EXPECT_EQ(run.readFile("KASP----.GAM"), saved) << "read and saved again: the same bytes";
}

TEST_F(GameFiles, ReadingAndSavingAgainGivesIdenticalBytes) {
  GameFileText annotated;
  annotated.annotations = {" 0  :Init  = " + kStartBoard, " 1  :A quiet start  ",
                           " 3  :Board = " + kStartBoard};
  annotated.moves = {"e4", "Kf3~", "", "Stop"};
  annotated.annotationPointer = 4;
  annotated.ply = 2;
  GameFileText unplayed;  // a save before any game: move count 0, ply 0
  unplayed.moveCount = 0;
  unplayed.annotationPointer = 0;
  unplayed.ply = 0;
  GameFileText overDeleted;  // older files may hold a move count of -1
  overDeleted.moveCount = -1;
  for (const GameFileText* file : {&annotated, &unplayed, &overDeleted}) {
    run.writeFile("GAME----.GAM", file->bytes());
    run.run("FOgame<CR>FS<CR>");
    EXPECT_EQ(run.readFile("GAME----.GAM"), file->bytes()) << run.screenText();
  }
}

// A file that cannot be read whole is reported; the game in memory, its name and the file
// it came from stay as they were, so a save writes the old game back to its file.
TEST_F(GameFiles, FailedOpenKeepsTheGameInMemory) {
  GameFileText game;
  game.moves = RuyLopezGame(4);
  GameFileText truncated;  // five moves announced, three present, no board
  truncated.moves = {"e4", "e5", "Nf3"};
  truncated.moveCount = 5;
  truncated.board = "";
  GameFileText overfull;
  overfull.moveCount = 201;
  std::string nonNumber = game.bytes();
  nonNumber.replace(nonNumber.find(" 0 \r\n"), 3, "x");
  run.writeFile("TRUNC.GAM", truncated.bytes());
  run.writeFile("OVER.GAM", overfull.bytes());
  run.writeFile("WORD.GAM", nonNumber);
  struct Case {
    const char* name;
    int row;
    const char* report;
  } cases[] = {
      {"trunc", 20, "Input past end of file. "},
      {"over", 20, "Error # 9  at line #  11 "},
      {"word", 20, "Error # 13  at line #  10 "},
      {"none", 25, " File/path not found! "},
  };
  for (const auto& c : cases) {
    run.writeFile("RUY.GAM", LineFeedsOnly(game.bytes()));
    const std::string open = std::string("FO") + c.name + "<CR>";
    run.run(open, {"RUY.GAM"});
    EXPECT_EQ(run.text(c.row, 1, static_cast<int>(std::string(c.report).size())), c.report)
        << c.name << "\n"
        << run.screenText();
    run.run(open + "<CR>", {"RUY.GAM"});
    EXPECT_TRUE(StartsWith(Header(), ArgumentHeader(1, "RUY "))) << c.name << "\n"
                                                                 << run.screenText();
    run.run(open + "<CR>FS<CR>", {"RUY.GAM"});
    EXPECT_EQ(run.readFile("RUY.GAM"), game.bytes()) << c.name;
    EXPECT_EQ(Files(), (std::vector<std::string>{"OVER.GAM", "RUY.GAM", "TRUNC.GAM", "WORD.GAM"}));
  }
}

// Escape at the prompt, in the line editor or in the list, and a name that matches nothing,
// all cancel: nothing is read or written, and the game in memory keeps its name.
TEST_F(GameFiles, CancelledPickerChangesNothing) {
  GameFileText game;
  game.moves = RuyLopezGame(2);
  run.writeFile("RUY.GAM", game.bytes());
  run.writeFile("OTHER.GAM", GameFileText().bytes());
  const std::vector<std::string> files = {"OTHER.GAM", "RUY.GAM"};
  for (const char* keys : {"FS<Esc>", "FSKASP<Esc>", "FSZZ<F1>x", "FS*<F1><Esc>", "FS<F1><Esc>",
                           "FO<Esc>", "FOzz<Esc>", "FOZZ<F1>x", "FO*<F1><Esc>"}) {
    run.run(keys, {"RUY.GAM"});
    EXPECT_TRUE(StartsWith(Header(), ArgumentHeader(1, "RUY "))) << keys << "\n"
                                                                 << run.screenText();
    EXPECT_EQ(Files(), files) << keys;
    EXPECT_EQ(run.readFile("RUY.GAM"), game.bytes()) << keys;
  }
}

// At Save the single file F1 finds is shown in the list before it is replaced, and the
// file replaced is the one shown.
TEST_F(GameFiles, SaveShowsTheOneMatchingFileBeforeReplacingIt) {
  GameFileText game;
  game.moves = RuyLopezGame(2);
  run.writeFile("RUY.GAM", game.bytes());
  run.run("FS<F1>", {"RUY.GAM"});
  // "Filename = RUY.GAM" ends in column 18; the list's bar stands in 21, the name from 25.
  EXPECT_EQ(run.text(21, 21, 11), "\u2195 > RUY.GAM") << run.screenText();
  EXPECT_EQ(Files(), std::vector<std::string>{"RUY.GAM"});
  run.run("FS<F1><CR>", {"RUY.GAM"});
  EXPECT_EQ(Files(), std::vector<std::string>{"RUY.GAM"}) << run.screenText();
  EXPECT_EQ(run.readFile("RUY.GAM"), game.bytes());
}

// A name with dots is split at its last dot; the name a save shows is the one it writes,
// and a proposal from the headings holds no dot, separator or wildcard.
TEST_F(GameFiles, NamesWithDotsAreWrittenAsShown) {
  const std::string headings = "EN<CR>12.05.89<CR><CR><CR><CR>Dr.No<CR><CR><CR><CR>";
  run.run(headings + "Q<CR>FS");
  EXPECT_EQ(run.text(21, 1, 23), "Filename = Dr-N5-89.GAM") << run.screenText();
  run.run(headings + "Q<CR>FS<CR>");
  EXPECT_EQ(Files(), std::vector<std::string>{"Dr-N5-89.GAM"}) << run.screenText();
  std::filesystem::remove(run.dir() / "Dr-N5-89.GAM");

  GameFileText game;
  game.moves = RuyLopezGame(2);
  run.writeFile("my.game.GAM", game.bytes());
  run.run("FOmy.game.GAM<CR>FS");
  EXPECT_EQ(run.text(21, 1, 22), "Filename = my.game.GAM") << run.screenText();
  run.run("FOmy.game.GAM<CR>FS<CR>");
  EXPECT_EQ(Files(), std::vector<std::string>{"my.game.GAM"}) << run.screenText();
  EXPECT_EQ(run.readFile("my.game.GAM"), game.bytes());
}

// A file chosen in the list is opened by its exact name, and saved back to it; a typed
// name takes the first file it matches, letter case ignored.
TEST_F(GameFiles, AFileChosenInTheListIsOpenedByItsExactName) {
  GameFileText first, second;
  first.moves = RuyLopezGame(2);
  second.moves = RuyLopezGame(4);
  struct Case {
    const char* listed;  // beside it, the name a typed pattern finds first
    const char* first;
    const char* pick;
    const char* type;
  } cases[] = {{"TWO.DOTS.GAM", "TWO-----.GAM", "FOTWO<F1><Down><CR>", "FOTWO<CR>"},
               {"kasp----.gam", "KASP----.GAM", "FOkasp<F1><Down><CR>", "FOkasp<CR>"}};
  for (const Case& c : cases) {
    const std::string listed = c.listed, found = c.first;
    run.writeFile(found, first.bytes());
    run.writeFile(listed, second.bytes());
    const auto base = [](const std::string& name) { return name.substr(0, name.size() - 4); };
    run.run(c.type);
    EXPECT_TRUE(StartsWith(Header(), HeaderOf(1, "./" + base(found) + " "))) << run.screenText();
    run.run(c.pick);
    EXPECT_TRUE(StartsWith(Header(), HeaderOf(1, "./" + base(listed) + " "))) << run.screenText();
    run.run(std::string(c.pick) + "FS<CR>");
    EXPECT_EQ(run.readFile(found), first.bytes()) << c.listed << "\n" << run.screenText();
    EXPECT_EQ(run.readFile(listed), second.bytes()) << c.listed;
    EXPECT_EQ(Files().size(), 2u) << c.listed;
    std::filesystem::remove(run.dir() / found);
    std::filesystem::remove(run.dir() / listed);
  }
}

// Long names: a typed prefix finds them, and the list shows them as different rows.
TEST_F(GameFiles, LongNamesAreFoundByTheirBeginningAndListedApart) {
  for (const char* name :
       {"CLUBCHAMPIONSHIP1.GAM", "CLUBCHAMPIONSHIP2.GAM", "CLUBCHAMPIONSHIP3.GAM"})
    run.writeFile(name, GameFileText().bytes());
  run.run("FOCLUB<CR>");
  EXPECT_TRUE(StartsWith(Header(), HeaderOf(1, "./CLUBCHAMPIONSHIP1 "))) << run.screenText();
  run.run("FOCLUB<F1>");
  // "Filename = CLUB" ends in column 15: the names stand from column 22.
  EXPECT_EQ(run.text(21, 22, 13), "CLUB~HIP1.GAM") << run.screenText();
  EXPECT_EQ(run.text(22, 22, 13), "CLUB~HIP2.GAM");
  EXPECT_EQ(run.text(23, 22, 13), "CLUB~HIP3.GAM");
  run.run("FOCLUB<F1><End><CR>");
  EXPECT_TRUE(StartsWith(Header(), HeaderOf(1, "./CLUBCHAMPIONSHIP3 "))) << run.screenText();
}

// The right button held as Open or Save is chosen uses the current name without the
// picker: "*" opens the first game file in name order.
TEST_F(GameFiles, RightButtonHeldSkipsThePicker) {
  GameFileText game;
  game.moves = RuyLopezGame(2);
  run.writeFile("BBB.GAM", "not a game");
  run.writeFile("aaa.GAM", LineFeedsOnly(game.bytes()));
  const std::string open = "F<RDown 24,13><RUp>", save = "F<RDown 24,23><RUp>";
  run.run(open);
  EXPECT_TRUE(StartsWith(Header(), HeaderOf(1, "./aaa "))) << run.screenText();
  run.run(open + save);
  EXPECT_EQ(run.readFile("aaa.GAM"), game.bytes()) << run.screenText();
}

TEST_F(GameFiles, CommandLineGameIsOpenedAtStartUp) {
  GameFileText game;
  game.moves = {"e4", "e5", "Stop"};
  game.ply = 3;
  game.board[12] = '0';  // e2-e4
  game.board[28] = '1';
  game.board[52] = '0';  // e7-e5
  game.board[36] = '7';
  run.writeFile("kasp----.gam", game.bytes());
  run.run("", {"kasp----.pgn"});  // its extension replaced by ".gam"
  EXPECT_TRUE(StartsWith(Header(), ArgumentHeader(2, "kasp---- "))) << run.screenText();
  EXPECT_EQ(run.text(10, 19, 1), "P");
  EXPECT_EQ(run.text(14, 19, 1), " ");

  run.run("EG<CR><CR>", {"kasp----.pgn"});
  EXPECT_EQ(ScoreRow(run, 4), "  2) Stop" + std::string(24, ' ')) << run.screenText();
  EXPECT_EQ(run.text(10, 19, 1), "P");
  EXPECT_EQ(run.text(8, 19, 1), "P");
  EXPECT_EQ(run.run("EG<CR><CR><CR>Q<CR>", {"kasp----.pgn"}), 0)
      << "Enter at the Stop entry ends the editor";
}

// The path is shown as typed, so the header names a path that exists; the letter case is
// folded only to find the file, in the directory as in the name.
TEST_F(GameFiles, CommandLineGameKeepsItsLetterCase) {
  GameFileText game;
  game.moves = {"e4", "Stop"};
  game.ply = 2;
  game.board[12] = '0';  // e2-e4
  game.board[28] = '1';
  std::filesystem::create_directory(run.dir() / "games");
  run.writeFile("games/Smit5-01.GAM", game.bytes());
  for (const char* typed : {"games/Smit5-01.GAM", "GAMES/smit5-01.gam"}) {
    run.run("", {typed});
    const std::string shown = std::string(typed).substr(0, 14);
    EXPECT_TRUE(StartsWith(Header(), HeaderOf(1, shown + " "))) << typed << "\n"
                                                                << run.screenText();
    EXPECT_EQ(run.text(10, 19, 1), "P") << typed << ": the game was read";
  }
}

// A file that is there but cannot be read leaves the game unnamed, so that a save cannot
// replace it; a missing one keeps the name it was asked for.
TEST_F(GameFiles, UnreadableCommandLineGameIsReported) {
  GameFileText truncated;
  truncated.moves = {"e4", "e5"};
  truncated.moveCount = 5;
  truncated.board = "";
  run.writeFile("BAD-----.GAM", truncated.bytes());
  struct Case {
    const char* argument;
    const char* report;
    const char* name;   // in the header afterwards
    const char* saved;  // what File > Save then writes
  } cases[] = {{"gone.gam", "File not found! ", "gone ", "gone----.GAM"},
               {"bad-----.gam", "Input past end of file. ", "* ", "_-------.GAM"}};
  for (const auto& c : cases) {
    run.run("", {c.argument});
    EXPECT_EQ(run.text(20, 1, static_cast<int>(std::string(c.report).size())), c.report)
        << run.screenText();
    run.run("<CR>", {c.argument});
    EXPECT_TRUE(StartsWith(Header(), ArgumentHeader(0, c.name))) << run.screenText();
    EXPECT_EQ(run.text(14, 19, 1), "P") << "the start position";
    run.run("<CR>FS<CR>", {c.argument});
    EXPECT_EQ(run.readFile("BAD-----.GAM"), truncated.bytes()) << c.argument;
    EXPECT_TRUE(run.exists(c.saved)) << c.argument;
    std::filesystem::remove(run.dir() / c.saved);
  }
}

TEST_F(GameFiles, ReadOnlyGameFileIsNotReplaced) {
  GameFileText game;
  game.moves = RuyLopezGame(2);
  run.writeFile("KASP----.GAM", game.bytes());
  const auto path = run.dir() / "KASP----.GAM";
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  run.run(NewGameKeys() + "Q<CR>FSKASP<CR>Y");  // yes, replace that other game
  EXPECT_EQ(run.text(20, 1, 8), "Bad path") << run.screenText();
  EXPECT_EQ(run.readFile("KASP----.GAM"), game.bytes());
  EXPECT_EQ(Files(), std::vector<std::string>{"KASP----.GAM"}) << "no temporary file is left";
}

// Save over a file that holds another game asks once, and Enter, Escape or No keep it;
// saving a game back to its own file asks nothing. A proposed name that is a link says
// where it points; a dangling one is never written through, and the report names it.
TEST_F(GameFiles, SavingOverAnotherGameAsksOnceAndTheDefaultKeepsIt) {
  GameFileText other;
  other.moves = RuyLopezGame(2);
  run.writeFile("Oppo9999.GAM", other.bytes());
  const std::string question = "./Oppo9999.GAM holds another game. Replace it? (Yes/<No>)";
  run.run(NewGameKeys() + "Q<CR>FS<CR>");
  EXPECT_EQ(run.text(20, 1, static_cast<int>(question.size())), question) << run.screenText();
  for (const char* answer : {"<CR>", "<Esc>", "n"}) {
    run.run(NewGameKeys() + "Q<CR>FS<CR>" + answer);
    EXPECT_EQ(run.readFile("Oppo9999.GAM"), other.bytes()) << answer;
  }
  run.run(NewGameKeys() + "Q<CR>FS<CR>y");
  EXPECT_NE(run.readFile("Oppo9999.GAM"), other.bytes());
  const std::string saved = run.readFile("Oppo9999.GAM");
  run.run("FOoppo9999<CR>FS<CR>");  // its own file: no question
  EXPECT_TRUE(StartsWith(Header(), HeaderOf(1, "./Oppo9999 "))) << run.screenText();
  EXPECT_EQ(run.readFile("Oppo9999.GAM"), saved);

  std::filesystem::create_directory(run.dir() / "elsewhere");
  std::filesystem::remove(run.dir() / "Oppo9999.GAM");
  std::filesystem::create_symlink("elsewhere/x.gam", run.dir() / "Oppo9999.GAM");
  run.run(NewGameKeys() + "Q<CR>FS<CR>");
  EXPECT_EQ(run.text(20, 1, 8), "Bad path") << run.screenText();
  EXPECT_EQ(run.text(21, 1, 61), "Oppo9999.GAM: a link to elsewhere/x.gam, which does not exist");
  EXPECT_FALSE(std::filesystem::exists(run.dir() / "elsewhere/x.gam"));
  run.writeFile("elsewhere/x.gam", other.bytes());
  run.run(NewGameKeys() + "Q<CR>FS<CR>");
  EXPECT_EQ(run.text(20, 1, 80),
            "./Oppo9999.GAM (a link to elsewhere/x.gam) holds another game. Replace it? (Yes/")
      << run.screenText();
  run.run(NewGameKeys() + "Q<CR>FS<CR>Y");
  EXPECT_TRUE(std::filesystem::is_symlink(run.dir() / "Oppo9999.GAM"));
  EXPECT_EQ(run.readFile("elsewhere/x.gam"), saved);
}

}  // namespace
}  // namespace mdx::test
