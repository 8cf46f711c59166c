// Opening names in the commands: classify (and -w, which fills only an Opening heading
// that names none), the ECO and Opening tags of export, the heading import fills, and the
// data set missing, on the real program as a user runs it.

#include "pgn/classify_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "game/game_file.h"
#include "openings/opening_table.h"
#include "pgn/game_export.h"
#include "pgn/game_import.h"
#include "pgn/pgn_reader.h"
#include "support/program_run.h"

namespace mdx {
namespace {

// Checks how a game gets its opening name from its moves, both by running the whole program in a
// scratch directory and by calling the import, export and heading functions with a small table.
// GameOf builds the stored games, FormatGameFile turns them into file bytes, and after a run the
// files are compared byte for byte. An empty heading and "Not defined" both count as naming no
// opening, while other text in the heading is kept as the user's own.
GameRecord GameOf(std::string_view opening, std::vector<std::string> moves) {
  GameRecord game;
  game.headings = {"", "Club", "1989-12", "Smith", "", std::string(opening), "White", "?", ""};
  game.ownerName = "Anna";
  // The list ends in an empty entry, as a game still going on does, and moveCount includes it:
  // seven moves give 8, no moves give 1.
  moves.push_back("");
  // Entry 0 stays unused, so half-move 1 is moves[1].
  for (size_t i = 0; i < moves.size(); ++i) game.moves[i + 1] = moves[i];
  game.moveCount = static_cast<int>(moves.size());
  game.ply = game.moveCount;
  game.annotationPointer = 1;
  return game;
}

// The Morphy Defense is complete with a6; h3 comes after it, so the name has to be found from an
// earlier position than the last.
const std::vector<std::string> kRuy{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "h3"};
const std::vector<std::string> kFrench{"e2e4", "e7e6", "d2d4", "d7d5"};  // long algebraic

// The first line is the directory that classify reads when it is given no path; the fourth is the
// notation of the moves.
const char* kSettings = "games/\r\nAnna\r\nMonochrome\r\nLong algebraic\r\n 0 \r\n";

TEST(ClassifyCommand, ListsEachGameAndWithWFillsOnlyHeadingsThatNameNoOpening) {
  test::ProgramRun run;
  run.writeFile("mardovex.dat", kSettings);
  std::filesystem::create_directory(run.dir() / "games");
  // The exact bytes are kept so that later comparisons show a change anywhere in a file, not just
  // in its heading.
  const std::string empty = FormatGameFile(GameOf("", kRuy));
  const std::string notDefined = FormatGameFile(GameOf("Not defined", kFrench));
  const std::string typed = FormatGameFile(GameOf("My pet line", kRuy));
  const std::string unnamed = FormatGameFile(GameOf("", {}));
  run.writeFile("games/A.GAM", empty);
  run.writeFile("games/B.GAM", notDefined);
  run.writeFile("games/C.GAM", typed);
  run.writeFile("games/D.GAM", unnamed);
  // The names come from the moves, so C.GAM is listed as a Ruy Lopez although its heading says
  // otherwise. D.GAM has no moves and keeps its line with both fields empty.
  const std::string listing =
      "games/A.GAM\tC70\tRuy Lopez: Morphy Defense\n"
      "games/B.GAM\tC00\tFrench Defense\n"
      "games/C.GAM\tC70\tRuy Lopez: Morphy Defense\n"
      "games/D.GAM\t\t\n";

  // No path is given here, so the directory comes from mardovex.dat; the next run names it and
  // must list the same.
  EXPECT_EQ(run.runRaw({"classify"}), 0) << run.stderrText();
  EXPECT_EQ(run.stdoutText(), listing);
  EXPECT_EQ(run.readFile("games/A.GAM"), empty) << "nothing written without -w";

  EXPECT_EQ(run.runRaw({"classify", "-w", "games"}), 0) << run.stderrText();
  EXPECT_EQ(run.stdoutText(), listing);
  // A and B are the two. C has a name of its own, and D has no moves to take one from. The count
  // goes to stderr, so stdout holds the listing alone.
  EXPECT_EQ(run.stderrText(), "classify: 2 Opening headings written\n");
  EXPECT_EQ(run.readFile("games/A.GAM"), FormatGameFile(GameOf("Ruy Lopez: Morphy Defense", kRuy)));
  EXPECT_EQ(run.readFile("games/B.GAM"), FormatGameFile(GameOf("French Defense", kFrench)));
  EXPECT_EQ(run.readFile("games/C.GAM"), typed);
  EXPECT_EQ(run.readFile("games/D.GAM"), unnamed);
  // Once named, a heading is the user's: a second run writes nothing.
  EXPECT_EQ(run.runRaw({"classify", "-w", "games/A.GAM"}), 0);
  EXPECT_EQ(run.stderrText(), "classify: 0 Opening headings written\n");
}

TEST(ClassifyCommand, FailuresNameTheFileAndSetTheStatus) {
  test::ProgramRun run;
  std::filesystem::create_directory(run.dir() / "games");
  run.writeFile("games/BROKEN.GAM", "too short\r\n");
  run.writeFile("games/LOCKED.GAM", FormatGameFile(GameOf("", kRuy)));
  ::chmod((run.dir() / "games/LOCKED.GAM").c_str(), 0444);
  // Status 2 is for a command line that is not understood, 1 for files that are absent, unreadable
  // or not writable. The last case has no mardovex.dat, so the files in games/ are not found
  // without being named.
  const struct {
    std::vector<std::string> args;
    int status;
    const char* error;
  } cases[] = {
      {{"classify", "-x"}, 2, "mardovex classify: unknown option -x\n"},
      {{"classify", "nowhere.GAM"}, 1, "nowhere.GAM: no such game file or directory\n"},
      {{"classify", "games/BROKEN.GAM"},
       1,
       "games/BROKEN.GAM: not read as a game file: the file ends early"},
      {{"classify", "-w", "games/LOCKED.GAM"}, 1, "games/LOCKED.GAM: not written: access denied"},
      {{"classify", "games/EMPTY"}, 1, "games/EMPTY: no such game file or directory\n"},
      {{"classify"}, 1, "mardovex classify: no game files found\n"},
  };
  // Only the start of each message is compared; what follows it is left open.
  for (const auto& c : cases) {
    EXPECT_EQ(run.runRaw(c.args), c.status) << c.args.back();
    EXPECT_TRUE(run.stderrText().starts_with(c.error)) << run.stderrText();
  }
  // A refused write must leave the old bytes, not a file cut short.
  EXPECT_EQ(run.readFile("games/LOCKED.GAM"), FormatGameFile(GameOf("", kRuy)));
}

TEST(ClassifyCommand, AMissingDataSetIsAClearErrorAndExportGoesOnWithoutIt) {
  test::ProgramRun run;
  run.writeFile("GAME.GAM", FormatGameFile(GameOf("", kRuy)));
  std::filesystem::create_directory(run.dir() / "nodata");
  ::setenv("MARDOVEX_DATA_DIR", (run.dir() / "nodata").c_str(), 1);
  // Both runs stand between setenv and unsetenv, and the checks come after, so the variable is
  // gone again before later tests run.
  const int classify = run.runRaw({"classify", "GAME.GAM"});
  // Each run replaces the captured texts, so the message of classify is copied before export
  // starts.
  const std::string classifyError = run.stderrText();
  const int exported = run.runRaw({"export", "GAME.GAM"});
  ::unsetenv("MARDOVEX_DATA_DIR");

  // Without names classify can do nothing and gives 2; export still writes its game and gives 1.
  // The stdout checked from here on is that of export.
  EXPECT_EQ(classify, 2);
  EXPECT_EQ(run.stdoutText().find("[ECO "), std::string::npos);
  // With the variable set, its openings directory is the only place the message lists.
  const std::string missing = "opening names: the data set (a.tsv ...) is in none of " +
                              (run.dir() / "nodata/openings").string() + "\n";
  EXPECT_EQ(classifyError, "mardovex classify: " + missing);
  EXPECT_EQ(exported, 1);
  EXPECT_EQ(run.stderrText(), "mardovex export: " + missing);
  // Half-move 7 is White's fourth move, so finding it shows the game was exported to its end.
  EXPECT_NE(run.stdoutText().find("4. h3 *"), std::string::npos) << run.stdoutText();
}

TEST(OpeningTags, ExportTakesEcoFromTheMovesAndOpeningFromAHeadingThatNamesOne) {
  OpeningTable names;
  names.add(
      "eco\tname\tpgn\nC20\tKing's Pawn Game\t1. e4 e5\nC44\tKing's Knight\t1. e4 e5 2. Nf3\n",
      "fixture.tsv");
  // The last position with a name decides: after e4 e5 Nf3 Nc6 that is the one after Nf3, C44;
  // after e4 e5 d4 it is the one after e5, C20. A heading replaces only the Opening tag, never the
  // ECO, and moves that reach no named position give no ECO tag.
  const struct {
    const char* heading;
    std::vector<std::string> moves;
    const char* tags;
  } cases[] = {
      {"Not defined", {"e4", "e5", "Nf3", "Nc6"}, "[ECO \"C44\"]\n[Opening \"King's Knight\"]\n"},
      {"", {"e4", "e5", "d4"}, "[ECO \"C20\"]\n[Opening \"King's Pawn Game\"]\n"},
      {"Petroff", {"e4", "e5", "Nf3"}, "[ECO \"C44\"]\n[Opening \"Petroff\"]\n"},
      {"Petroff", {"d4"}, "[Opening \"Petroff\"]\n"},
      {"", {"d4"}, ""},
  };
  for (const auto& c : cases) {
    // The text searched for runs from the Result tag to the first move without a gap, so a tag too
    // many fails as well as one missing.
    const std::string text = ExportGame(GameOf(c.heading, c.moves), &names).text;
    // The tags stand after the roster, before the blank line and the moves.
    EXPECT_NE(text.find(std::string("[Result \"*\"]\n") + c.tags + "\n1. "), std::string::npos)
        << text;
  }
  EXPECT_EQ(ExportGame(GameOf("", kRuy)).text.find("ECO"), std::string::npos)
      << "no names, no tags";
}

TEST(OpeningTags, ImportFillsTheHeadingFromTheTagElseFromTheMoves) {
  OpeningTable names;
  names.add("eco\tname\tpgn\nC44\tKing's Knight Opening\t1. e4 e5 2. Nf3\n", "fixture.tsv");
  const ImportSettings settings{"Anna", "None", &names};
  // Imports one game from text and returns heading 5, the same slot that GameOf fills with the
  // opening.
  const auto headingOf = [&](const std::string& pgn) {
    std::istringstream in(pgn);
    PgnReader reader(in);
    PgnGame game;
    EXPECT_TRUE(reader.next(game));
    const ImportedGame imported = ImportGame(game, settings);
    EXPECT_TRUE(imported.ok) << imported.reason;
    return imported.game.headings[5];
  };
  // The moves alone would give King's Knight Opening, so this shows that the tag comes first.
  EXPECT_EQ(headingOf("[Opening \"Petroff\"]\n\n1. e4 e5 2. Nf3 Nf6 *\n"), "Petroff");
  EXPECT_EQ(headingOf("[Event \"x\"]\n\n1. e4 e5 2. Nf3 Nf6 *\n"), "King's Knight Opening");
  // The table has no name for 1. d4, and the heading gets the text that classify and export treat
  // as no name.
  EXPECT_EQ(headingOf("[Event \"x\"]\n\n1. d4 *\n"), "Not defined");
}

TEST(OpeningTags, AnEcoTagTheGameBroughtFromItsFileStaysTheOnlyOne) {
  OpeningTable names;
  names.add("eco\tname\tpgn\nC44\tKing's Knight Opening\t1. e4 e5 2. Nf3\n", "fixture.tsv");
  // The moves lead to C44 in the table while the tag says C42. The game goes through import and
  // export, once with an Opening tag and once without.
  for (const char* opening : {"", "[Opening \"Petroff\"]\n"}) {
    std::istringstream in(std::string("[ECO \"C42\"]\n") + opening + "\n1. e4 e5 2. Nf3 Nf6 *\n");
    PgnReader reader(in);
    PgnGame game;
    ASSERT_TRUE(reader.next(game));
    const ImportedGame imported = ImportGame(game, {"Anna", "None", &names});
    ASSERT_TRUE(imported.ok) << imported.reason;
    const std::string text = ExportGame(imported.game, &names).text;
    EXPECT_NE(text.find("[ECO \"C42\"]"), std::string::npos) << text;
    EXPECT_EQ(text.find("[ECO \"C44\"]"), std::string::npos) << text;
    // An empty string starts with its zero byte, so *opening is false for the case without a tag,
    // where import takes the name from the moves.
    EXPECT_NE(text.find(*opening ? "[Opening \"Petroff\"]" : "[Opening \"King's Knight Opening\"]"),
              std::string::npos)
        << text;
  }
}

TEST(ClassifyCommand, TheHeadingLineIsReplacedWithItsLineEndAndNothingElse) {
  // The opening is the fifth line. It is replaced whether it holds text or is empty, and keeps its
  // own line end, CRLF or LF. With only four lines there is nothing to replace, and the bytes come
  // back unchanged.
  const struct {
    const char* bytes;
    const char* expected;
  } cases[] = {
      {"1\r\n2\r\n3\r\n4\r\nNot defined\r\n6\r\n", "1\r\n2\r\n3\r\n4\r\nNAME\r\n6\r\n"},
      {"1\n2\n3\n4\n\n6\n", "1\n2\n3\n4\nNAME\n6\n"},
      {"1\r\n2\r\n3\r\n4\r\n", "1\r\n2\r\n3\r\n4\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithOpeningHeading(c.bytes, "NAME"), c.expected);
}

}  // namespace
}  // namespace mdx
