// The three commands on a file system in memory: what they write, report and return.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/game_file.h"
#include "pgn/pgn_commands.h"
#include "ui/pc/file_system.h"

namespace mdx {
namespace {

using namespace std::string_literals;

// Runs import, export and fen through RunPgnCommand against a file system in memory and checks the
// exit status, both output streams and the files left behind. A test puts its input under /work,
// where relative paths in the arguments lead, and calls Run; Names and readFile then show the
// result. The file system lasts for the whole test, so a later run sees what an earlier one wrote,
// while the output texts start empty at each Run. Status 0 means all went well, 1 that some input
// was refused or could not be used, and 2 that the command could not be carried out as given.
class Commands : public ::testing::Test {
 protected:
  // Both streams are emptied first, so an expectation sees the text of the last run only; anything
  // needed from an earlier one must be copied before.
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return RunPgnCommand(args, io);
  }
  // Returns a copy in the order the file system lists, so files may be removed while going through
  // it.
  std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    for (const DirEntry& e : fs.list(dir)) names.push_back(e.name);
    return names;
  }
  // Writes the five lines of the settings file: the game directory, the owner, the display, the
  // notation for stored moves and a number. The commands use the directory when no path is given.
  // Without this call a test runs with no settings file.
  void Settings(const std::string& directory, const std::string& owner,
                const std::string& translation) {
    fs.replaceFile("/work/mardovex.dat",
                   directory + "\r\n" + owner + "\r\nMonochrome\r\n" + translation + "\r\n 0 \r\n");
  }
  MemoryFileSystem fs;
  std::ostringstream out, err;
  // io refers to the members above it and must stay after them, since members are set up in the
  // order they are declared.
  CommandIo io{fs, out, err, MemoryOpener(fs), false};
};

const std::string kGood = "[Event \"good\"]\n[White \"A\"]\n[Black \"B\"]\n\n1. d4 d5 *\n\n";

TEST_F(Commands, ImportRefusesEachBadGameAndKeepsTheOthers) {
  const struct {
    std::string bad;
    std::string message;  // after "bad.pgn:"
  } cases[] = {
      {"[Event \"x\"]\n\n1. e4 e5 2. Ke3 *\n",
       "7: game 2 refused: move 2. Ke3 is not a legal move (line 9)"},
      {"Some words between the games\n", "7: text between games that is not PGN: \"Some words"},
      {"[Event \"x\"]\n\n1. e4 {no end\n\n",
       "7: game 2 refused: the comment from line 9 is not closed (line 9)"},
      {"[Event \"x\"]\n\n1. e4 (1. d4\n\n",
       "7: game 2 refused: a variation is not closed (line 9)\n"},
      {"[Event]\n\n1. e4 *\n", "7: game 2 refused: the tag Event has no value\n"},
  };
  for (const auto& c : cases) {
    fs.replaceFile("/work/bad.pgn", kGood + c.bad + "\n" + kGood);
    fs.addDirectory("/work/g");
    // The two good games are the same, so without --duplicates the second would be skipped.
    EXPECT_EQ(Run({"import", "--duplicates", "-d", "g", "bad.pgn"}), 1) << c.bad;
    EXPECT_NE(err.str().find("bad.pgn:" + c.message), std::string::npos) << err.str();
    EXPECT_TRUE(out.str().starts_with("import: 2 games written to g, 1 refused")) << out.str();
    // The second file of the same name gets ~1 in place of its last two characters.
    EXPECT_EQ(Names("/work/g"), (std::vector<std::string>{"B-------.GAM", "B-----~1.GAM"}));
    // The files are removed so that the next case gets the same two names again.
    for (const std::string& name : Names("/work/g")) fs.removeFile("/work/g/" + name);
  }
}

TEST_F(Commands, ImportReadsEveryLineEndAndByteOrderMarkButNoBinary) {
  fs.addDirectory("/work/g");
  std::string crlf = kGood;
  // After the replacement, at is the CR and at + 1 the LF, so the search goes on at at + 2. From
  // at + 1 it would find the same LF again and never end.
  for (size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2))
    crlf.replace(at, 1, "\r\n");
  fs.replaceFile("/work/lf.pgn", kGood + kGood);
  // The byte order mark stands once, before the first game, and must not be taken as text between
  // games.
  fs.replaceFile("/work/crlf.pgn", "\xEF\xBB\xBF" + crlf + crlf);
  EXPECT_EQ(Run({"import", "--duplicates", "-d", "g", "lf.pgn", "crlf.pgn"}), 0) << err.str();
  EXPECT_EQ(out.str(), "import: 4 games written to g, 0 refused\n");
  EXPECT_EQ(Names("/work/g").size(), 4u);

  fs.replaceFile("/work/binary.pgn", kGood + "\x89PNG\r\n\0\0\0\rIHDR"s + kGood);
  EXPECT_EQ(Run({"import", "-n", "binary.pgn"}), 1);
  EXPECT_EQ(err.str(),
            "binary.pgn:7: text between games that is not PGN: \"?PNG\"; the rest of the file "
            "is not text (a byte 0x00 at line 8)\n");
  fs.replaceFile("/work/binary.pgn", kGood + "[Event \"x\"]\n\n1. e4\0\0\x01 *\n"s + kGood);
  EXPECT_EQ(Run({"import", "-n", "binary.pgn"}), 1);
  EXPECT_EQ(err.str(),
            "binary.pgn:7: game 2 refused: the file is not text from here on (a byte 0x00) "
            "(line 9)\n");
  EXPECT_EQ(out.str(), "import: 1 game checked, none written, 1 refused\n");
  EXPECT_EQ(Names("/work/g").size(), 4u);
}

TEST_F(Commands, ImportNeverTouchesAnExistingFile) {
  fs.addDirectory("/work/g");
  fs.replaceFile("/work/g/B-------.GAM", "mine");
  // A name in small letters takes the same place as one in capitals, so ~1 is in use and the new
  // games get ~2 and ~3.
  fs.replaceFile("/work/g/b-----~1.gam", "mine too");
  fs.replaceFile("/work/two.pgn", kGood + kGood);
  EXPECT_EQ(Run({"import", "--duplicates", "-d", "g", "two.pgn"}), 0) << err.str();
  EXPECT_EQ(fs.readFile("/work/g/B-------.GAM"), "mine");
  EXPECT_EQ(fs.readFile("/work/g/b-----~1.gam"), "mine too");
  EXPECT_EQ(Names("/work/g"), (std::vector<std::string>{"B-------.GAM", "B-----~2.GAM",
                                                        "B-----~3.GAM", "b-----~1.gam"}));
  EXPECT_NO_THROW(ParseGameFile(fs.readFile("/work/g/B-----~3.GAM")));
}

TEST_F(Commands, ImportStopsWhenTheDiskIsFull) {
  fs.addDirectory("/work/g");
  fs.replaceFile("/work/two.pgn", kGood + kGood);
  // The write of the first game fails. The second is then not tried and not counted, so the total
  // is 1 refused, and no partly written file may stay in the directory.
  fs.failWrites(61);
  EXPECT_EQ(Run({"import", "-d", "g", "two.pgn"}), 1);
  EXPECT_EQ(err.str(), "two.pgn:1: game 1 not written: the disk is full; the import stops here\n");
  EXPECT_EQ(out.str(), "import: 0 games written to g, 1 refused\n");
  EXPECT_TRUE(Names("/work/g").empty());
}

TEST_F(Commands, ImportTakesTheSettingsAndCountsWhatItDrops) {
  fs.addDirectory("/work/games");
  // The owner is matched without regard to case, so "b" is the Black player B. The opponent is
  // then A, who gives the file its name.
  Settings("games", "b", "Computer algebraic");
  // The two NAGs are $1 and the !? after d5, which counts as one.
  fs.replaceFile("/work/one.pgn",
                 "[White \"A\"]\n[Black \"B\"]\n[Result \"0-1\"]\n\n"
                 "1. d4 $1 d5!? (1... Nf6) 0-1\n%escape\n");
  EXPECT_EQ(Run({"import", "one.pgn"}), 0) << err.str();
  EXPECT_EQ(out.str(),
            "import: 1 game written to games/, 0 refused; dropped 1 variation, 2 NAGs, 1 % line\n");
  const GameRecord game = ParseGameFile(fs.readFile("/work/games/A-------.GAM"));
  EXPECT_EQ(game.headings[3], "A");
  // The headings are seen from the owner's side: he played Black, so 0-1 is a win. His name is
  // stored as the tag spells it, not as the settings do.
  EXPECT_EQ(game.headings[6], "Black");
  EXPECT_EQ(game.headings[7], "Win");
  EXPECT_EQ(game.ownerName, "B");
  EXPECT_EQ(game.moves[1], "d2d4");
  // A finished game ends in the entry Stop, here after two half-moves.
  EXPECT_EQ(game.moves[3], "Stop");
}

TEST_F(Commands, ProgressOnATerminalOnly) {
  std::string many;
  for (int i = 0; i < 200; ++i) many += "[Event \"x\"]\n\n1. e4 *\n\n";
  fs.replaceFile("/work/many.pgn", many);
  // With an interval of zero the clock holds nothing back, so the number of games read decides
  // when progress is shown: at 64 and again at 192 of the 200.
  io.progressEvery = std::chrono::milliseconds(0);
  EXPECT_EQ(Run({"import", "-n", "many.pgn"}), 0);
  EXPECT_EQ(err.str(), "");
  io.errIsTerminal = true;
  EXPECT_EQ(Run({"import", "-n", "many.pgn"}), 0);
  // The line has 21 characters with a carriage return on each side, 23 in all. The last return
  // leaves the cursor at the start of the line, so the next text overwrites it.
  EXPECT_EQ(err.str().substr(0, 23), "\rimport: 64 games read\r");
  EXPECT_NE(err.str().find("\rimport: 192 games read"), std::string::npos);
  EXPECT_EQ(err.str().back(), '\r');
}

TEST_F(Commands, ExportInDirectoryOrderReportingWhatItCannotRead) {
  fs.addDirectory("/work/g");
  Settings("g", "", "None");
  fs.replaceFile("/work/two.pgn", kGood + "[Event \"second\"]\n\n1. e4 {note} e5 *\n");
  ASSERT_EQ(Run({"import", "two.pgn"}), 0) << err.str();
  EXPECT_EQ(Run({"export"}), 0) << err.str();
  // "_-------.GAM" (no players) lists before "B-------.GAM".
  const std::string both = out.str();
  EXPECT_LT(both.find("[Event \"second\"]"), both.find("[Event \"good\"]"));
  // A comment after White's move makes the export repeat the number, as 1... before Black's move.
  EXPECT_NE(both.find("\n1. e4 {note} 1... e5 *\n"), std::string::npos) << both;

  // A game cut short, a file that is no game file, a name that is nothing.
  GameRecord game = ParseGameFile(fs.readFile("/work/g/B-------.GAM"));
  // Entry 2 is Black's first move. It can no longer be read, so the export keeps 1. d4 and ends
  // the game there.
  game.moves[2] = "Kd5";
  fs.replaceFile("/work/g/B-------.GAM", FormatGameFile(game));
  fs.replaceFile("/work/g/BROKEN.GAM", "too short\r\n");
  // The directory gives two games and BROKEN.GAM, and naming B-------.GAM again adds it a second
  // time: 3 games written, with its error reported twice.
  EXPECT_EQ(Run({"export", "-o", "out.pgn", "g", "g/B-------.GAM"}), 1);
  EXPECT_EQ(err.str(),
            "g/B-------.GAM: ply 2: \"Kd5\" cannot be read as a move; the game is exported up to "
            "it\n"
            "g/BROKEN.GAM: not read as a game file: the file ends early\n"
            "g/B-------.GAM: ply 2: \"Kd5\" cannot be read as a move; the game is exported up to "
            "it\n");
  EXPECT_EQ(out.str(), "export: 3 games written to out.pgn\n");
  const std::string written = fs.readFile("/work/out.pgn");
  EXPECT_NE(written.find("\n1. d4 *\n"), std::string::npos) << written;

  // A missing input is fatal and leaves the output file as it was.
  EXPECT_EQ(Run({"export", "-o", "out.pgn", "g", "missing.gam"}), 2);
  // Status 2 differs from the 1 above: a file that cannot be read is passed over, but a path that
  // leads nowhere stops the command before it writes.
  EXPECT_EQ(err.str(), "mardovex export: missing.gam: no such game file or directory\n");
  EXPECT_EQ(fs.readFile("/work/out.pgn"), written);
}

TEST_F(Commands, FenOfAStoredGame) {
  fs.addDirectory("/work/g");
  Settings("g", "", "English descriptive");
  fs.replaceFile("/work/one.pgn", "[Black \"B\"]\n\n1. e4 e5 2. Nf3 *\n");
  ASSERT_EQ(Run({"import", "one.pgn"}), 0) << err.str();
  // With no file the answer is the starting position. A number after a stored game is the count of
  // half-moves to play, from 0 to 3 here, and without one the whole game is played. After
  // half-move 1 the en passant square e3 is given although no pawn can capture there.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out, err;
  } cases[] = {
      {{"fen"}, 0, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n", ""},
      {{"fen", "g/B-------.GAM"},
       0,
       "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2\n",
       ""},
      {{"fen", "g/b-------.gam", "1"},
       0,
       "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\n",
       ""},
      {{"fen", "g/B-------.GAM", "0"},
       0,
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n",
       ""},
      {{"fen", "g/B-------.GAM", "4"}, 1, "", "g/B-------.GAM: the game has only 3 half-moves\n"},
      {{"fen", "g/none.gam"},
       1,
       "",
       "mardovex fen: g/none.gam: not read as a game file: file not found\n"},
      {{"fen", "g"}, 1, "", "mardovex fen: g is a directory\n"},
      {{"fen", "g/B-------.GAM", "x"}, 2, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), c.status) << c.args.size();
    EXPECT_EQ(out.str(), c.out);
    // A usage error also prints the usage text, so only its status and the empty stdout are
    // checked here.
    if (c.status != 2) {
      EXPECT_EQ(err.str(), c.err);
    }
  }
}

TEST_F(Commands, ImportSkipsTheGamesTheDirectoryHolds) {
  fs.addDirectory("/work/g");
  const std::string online =
      "[Event \"Blitz\"]\n[Site \"lichess.org\"]\n[White \"A\"]\n[Black \"\xC5\x81ukasz\"]\n\n"
      "1. e4 { [%clk 0:03:00] } e5 { [%clk 0:02:59] } *\n\n";
  fs.replaceFile("/work/a.pgn", online + kGood);
  EXPECT_EQ(Run({"import", "-v", "-d", "g", "a.pgn"}), 0) << err.str();
  EXPECT_EQ(out.str(),
            "a.pgn:1: game 1 written to Luka----.GAM\n"
            "a.pgn:8: game 2 written to B-------.GAM\n"
            "import: 2 games written to g, 0 refused; dropped 2 comment commands; changed 1 "
            "character\n");
  // The same file again, and a copy joined to itself: nothing new.
  fs.replaceFile("/work/b.pgn", kGood + kGood);
  // Skipped games still count towards the dropped comment commands, but no longer towards the
  // changed characters.
  EXPECT_EQ(Run({"import", "-v", "-d", "g", "a.pgn", "b.pgn"}), 0) << err.str();
  EXPECT_EQ(out.str(),
            "a.pgn:1: game 1 skipped: the same game as Luka----.GAM\n"
            "a.pgn:8: game 2 skipped: the same game as B-------.GAM\n"
            "b.pgn:1: game 1 skipped: the same game as B-------.GAM\n"
            "b.pgn:7: game 2 skipped: the same game as B-------.GAM\n"
            "import: 0 games written to g, 0 refused; skipped 4 duplicates; dropped 2 comment "
            "commands\n");
  // No directory is named, so the games in g do not matter. The first copy counts as new even
  // though -n writes nothing, and the second is its duplicate.
  EXPECT_EQ(Run({"import", "-n", "b.pgn"}), 0);
  EXPECT_EQ(out.str(), "import: 1 game checked, none written, 0 refused; skipped 1 duplicate\n");
  EXPECT_EQ(Run({"import", "--duplicates", "-d", "g", "b.pgn"}), 0);
  EXPECT_EQ(Names("/work/g").size(), 4u);
}

TEST_F(Commands, GamesThatDifferOnlyInWhiteOrARoundAreNoDuplicates) {
  fs.addDirectory("/work/g");
  // The owner (Anna) plays neither side: White's name is the file's owner line; Round
  // beside a Date is a kept tag.
  const auto game = [](const char* white, const char* round) {
    return std::string("[Event \"Engines\"]\n[Date \"2026.01.02\"]\n[Round \"") + round +
           "\"]\n[White \"" + white + "\"]\n[Black \"Engine B\"]\n[Result \"1-0\"]\n\n" +
           "1. e4 e5 2. Nf3 1-0\n\n";
  };
  // The fourth game repeats the first and is the only one skipped. Black is the same in all four,
  // so the name of the file cannot decide what is a duplicate.
  fs.replaceFile("/work/e.pgn", game("Engine 0", "1") + game("Engine 1", "1") +
                                    game("Engine 0", "2") + game("Engine 0", "1"));
  EXPECT_EQ(Run({"import", "-d", "g", "e.pgn"}), 0) << err.str();
  EXPECT_EQ(out.str(), "import: 3 games written to g, 0 refused; skipped 1 duplicate\n");
  EXPECT_EQ(Names("/work/g").size(), 3u);
}

TEST_F(Commands, ExportOrdersAMatchByDateAndRound) {
  fs.addDirectory("/work/g");
  std::string match;
  // Written in an order the names do not keep: Zeta's file lists after Adam's.
  for (const char* game : {"2023.04.10\"]\n[Round \"10", "2023.04.09\"]\n[Round \"2",
                           "2023.04.09\"]\n[Round \"1", "2023.04.10\"]\n[Round \"9"}) {
    match += "[Event \"Match\"]\n[Date \"" + std::string(game) + "\"]\n[White \"" +
             (match.size() % 2 ? "Adam" : "Zeta") + "\"]\n[Black \"Me\"]\n\n1. e4 *\n\n";
  }
  fs.replaceFile("/work/match.pgn", match);
  ASSERT_EQ(Run({"import", "--duplicates", "-d", "g", "match.pgn"}), 0) << err.str();
  EXPECT_EQ(Run({"export", "-o", "-", "g"}), 0) << err.str();
  std::vector<std::string> rounds;
  const std::string pgn = out.str();
  // The value starts 8 characters after the bracket, the length of [Round and its opening quote,
  // and runs to the next quote.
  for (size_t at = pgn.find("[Round \""); at != std::string::npos;
       at = pgn.find("[Round \"", at + 1))
    rounds.push_back(pgn.substr(at + 8, pgn.find('"', at + 8) - at - 8));
  // Rounds compare as numbers within a date: as text, 10 would come before 9.
  EXPECT_EQ(rounds, (std::vector<std::string>{"1", "2", "9", "10"})) << pgn;
}

TEST_F(Commands, FenOfAGameInAPgnFile) {
  fs.replaceFile("/work/games.pgn",
                 kGood +
                     "[Event \"b\"]\n[SetUp \"1\"]\n[FEN \"r3k2r/8/8/8/8/8/8/R3K2R w Kq - 12 "
                     "40\"]\n\n40. Kd1 Kf8 *\n");
  // For a PGN file the first number is the game, counted from 1, and the second the half-moves.
  // Game 2 starts at clock 12 and move 40; two king moves make the clock 14, Black's reply makes
  // the move 41, and the rights K and q are both lost. Game number 0 is a usage error, while game
  // 3 is one the file does not have.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out, err;
  } cases[] = {
      {{"fen", "games.pgn"},
       0,
       "rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR w KQkq d6 0 2\n",
       ""},
      {{"fen", "games.pgn", "2", "0"}, 0, "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 12 40\n", ""},
      {{"fen", "games.pgn", "2"}, 0, "r4k1r/8/8/8/8/8/8/R2K3R w - - 14 41\n", ""},
      {{"fen", "games.pgn", "3"}, 1, "", "games.pgn: there is no game 3\n"},
      {{"fen", "games.pgn", "0"}, 2, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), c.status) << c.args.size();
    EXPECT_EQ(out.str(), c.out);
    if (c.status != 2) {
      EXPECT_EQ(err.str(), c.err);
    }
  }
}

TEST_F(Commands, UsageErrors) {
  // The first list is written out as a vector because the type of the whole list is taken from it.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"import"},
                                               {"import", "-x", "a.pgn"},
                                               {"import", "-d"},
                                               {"export", "-o"},
                                               {"export", "--bogus"},
                                               {"fen", "a", "1", "2"}}) {
    EXPECT_EQ(Run(args), 2) << args.back();
    EXPECT_NE(err.str().find("mardovex " + args[0] + ": "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("mardovex import [-d DIR]"), std::string::npos);
  }
  fs.replaceFile("/work/one.pgn", kGood);
  EXPECT_EQ(Run({"import", "-d", "nowhere", "one.pgn"}), 2);
  EXPECT_EQ(err.str(), "mardovex import: nowhere is not a directory\n");
  // The missing file stops the import before the good one after it is read, hence 0 games checked.
  EXPECT_EQ(Run({"import", "-n", "none.pgn", "one.pgn"}), 2);
  EXPECT_EQ(err.str(), "none.pgn: no such file\n");
  EXPECT_EQ(out.str(), "import: 0 games checked, none written, 0 refused\n");
}

}  // namespace
}  // namespace mdx
