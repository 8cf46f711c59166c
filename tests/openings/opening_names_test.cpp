// The opening names of the data set, by position: every line of the data set, played
// through another route than the table's, classifies by the rule the table states;
// transpositions; en passant in the key; games that go on past the book or start from a
// set-up position; the data set missing.

#include "openings/opening_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "game/annotation.h"
#include "openings/opening_data.h"
#include "openings/opening_table.h"
#include "rules/fen.h"
#include "rules/san.h"

namespace mdx {
namespace {

// Expects a blank after each move number: "1. e4 e5" gives "e4" and "e5", as "1." ends in a dot
// and is dropped, while "1.e4" would stay one word and match no move.
std::vector<std::string> Words(std::string_view moves) {
  std::vector<std::string> words;
  std::istringstream in{std::string(moves)};
  for (std::string word; in >> word;)
    if (word.back() != '.') words.push_back(word);
  return words;
}

// Takes off the check and mate signs at the end only, so "Qxf7+" and "Qxf7#" both become "Qxf7".
// Used on both sides of the comparison in PlayBySan, it makes a line match whether or not it
// writes the signs.
std::string WithoutMarks(std::string san) {
  while (!san.empty() && (san.back() == '+' || san.back() == '#')) san.pop_back();
  return san;
}

// Plays SAN by matching each word against the SAN of the legal moves: a route to the
// position apart from the editor's move parser that the table is built with.
std::optional<Position> PlayBySan(const std::vector<std::string>& words) {
  Position position = PositionOfBoard(StartPositionBoard());
  for (const std::string& word : words) {
    const std::string wanted = WithoutMarks(word);
    // The legal moves belong to the position before this word and have to be listed again after
    // each PlayMove.
    const LegalMoves legal = AllLegalMoves(position);
    std::optional<ChessMove> found;
    for (int i = 0; i < legal.size; ++i)
      if (WithoutMarks(SanOf(position, legal.moves[static_cast<size_t>(i)])) == wanted)
        found = legal.moves[static_cast<size_t>(i)];
    // One word without a matching legal move gives up the whole line, so a caller never gets a
    // position from halfway through it.
    if (!found) return std::nullopt;
    PlayMove(position, *found);
  }
  return position;
}

// The position as a text: FEN's first three fields, and the en passant square only when
// a legal move takes there en passant.
std::string PositionText(const Position& position) {
  // The fields after these three are left out on purpose: with the move counters in the text, the
  // same position reached in 1 and in 5 half-moves would count as two.
  std::istringstream fen(FenOf(position));
  std::string placement, side, castling, enPassant;
  fen >> placement >> side >> castling;
  const LegalMoves legal = AllLegalMoves(position);
  for (int i = 0; i < legal.size; ++i) {
    const ChessMove& move = legal.moves[static_cast<size_t>(i)];
    // Squares count from 1, so 0 means that there is no en passant square. A pawn can arrive on
    // that square only by the capture, since the square it would otherwise step from is held by
    // the pawn that just made the double step.
    if (position.enPassant != 0 && move.to == position.enPassant &&
        KindOf(position.board[move.from]) == kPawn)
      enPassant = "ep";
  }
  return placement + " " + side + " " + castling + " " + enPassant;
}

// Entries are numbered from 1, and moveCount and ply point one past the last move: for three
// moves, entries 1 to 3 are filled, entry 4 stays empty and both are 4.
GameRecord GameOf(const std::vector<std::string>& moves) {
  GameRecord game;
  for (size_t i = 0; i < moves.size(); ++i) game.moves[i + 1] = moves[i];
  game.moveCount = static_cast<int>(moves.size()) + 1;
  game.ply = game.moveCount;
  return game;
}

GameRecord GameOf(std::string_view moves) { return GameOf(Words(moves)); }

struct Line {
  std::string eco, name;
  std::vector<std::string> moves;
};

std::vector<Line> DataSetLines() {
  std::vector<Line> lines;
  for (const char* file : {"a", "b", "c", "d", "e"}) {
    std::ifstream in(std::string(MDX_SOURCE_DIR) + "/data/openings/" + file + ".tsv");
    std::string row;
    // Reads away the heading row, so that it does not become an opening named "name".
    std::getline(in, row);
    while (std::getline(in, row)) {
      const size_t tab1 = row.find('\t'), tab2 = row.find('\t', tab1 + 1);
      lines.push_back({row.substr(0, tab1), row.substr(tab1 + 1, tab2 - tab1 - 1),
                       Words(row.substr(tab2 + 1))});
    }
  }
  return lines;
}

TEST(OpeningNames, EveryLineOfTheDataSetClassifiesAsTheShortestLineToItsPosition) {
  const std::vector<Line> lines = DataSetLines();
  // A data file that cannot be opened yields no rows and no error here, so this floor is what
  // notices a short data set.
  ASSERT_GT(lines.size(), 3000u);
  std::vector<std::string> texts;
  std::map<std::string, const Line*> named;  // the position's name by the stated rule
  for (const Line& line : lines) {
    const std::optional<Position> position = PlayBySan(line.moves);
    ASSERT_TRUE(position) << line.name;
    texts.push_back(PositionText(*position));
    // A reference to the map's own slot, null when the position is new, so the assignment below
    // stores into the map. The strict comparison keeps the earlier line when two are equally long.
    // The pointers stay valid because lines is const and does not grow.
    const Line*& first = named[texts.back()];
    if (first == nullptr || line.moves.size() < first->moves.size()) first = &line;
  }
  const OpeningNames& names = StandardOpenings();
  // A second pass, because the shortest line to a position may come after a longer one; only when
  // all lines are read is the expected name settled.
  for (size_t i = 0; i < lines.size(); ++i) {
    const Opening* opening = OpeningOfGame(names, GameOf(lines[i].moves));
    ASSERT_NE(opening, nullptr) << lines[i].name;
    const Line& expected = *named[texts[i]];
    EXPECT_EQ(opening->eco + " " + opening->name, expected.eco + " " + expected.name)
        << "line " << i + 2 << " " << lines[i].name;
  }
}

TEST(OpeningNames, TranspositionsGetTheNameOfThePosition) {
  const OpeningNames& names = StandardOpenings();
  const struct {
    const char* book;
    const char* transposed;
  } cases[] = {
      {"1. d4 d5 2. c4 e6 3. Nc3", "1. c4 e6 2. Nc3 d5 3. d4"},
      // The last move of the second is a double step that no pawn can answer en passant.
      {"1. d4 d5 2. Nf3", "1. Nf3 d5 2. d4"},
      {"1. e4 c5 2. Nf3 d6 3. d4", "1. Nf3 c5 2. e4 d6 3. d4"},
  };
  for (const auto& c : cases) {
    const Opening* book = OpeningOfGame(names, GameOf(c.book));
    const Opening* transposed = OpeningOfGame(names, GameOf(c.transposed));
    ASSERT_NE(book, nullptr) << c.book;
    ASSERT_NE(transposed, nullptr) << c.transposed;
    EXPECT_EQ(transposed->name, book->name) << c.transposed;
    EXPECT_EQ(transposed->eco, book->eco) << c.transposed;
  }
  // The loop only shows that both routes agree; this fixes the name itself, so that two equally
  // wrong answers do not pass.
  EXPECT_EQ(OpeningOfGame(names, GameOf(cases[0].transposed))->name,
            "Queen's Gambit Declined: Queen's Knight Variation");
}

TEST(OpeningNames, AGameIsNamedByItsDeepestNamedPosition) {
  const OpeningNames& names = StandardOpenings();
  // Past the book, and at a ply inside it.
  const GameRecord ruy = GameOf("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. h4 h5 5. a4");
  // The name comes from the position after 3...a6, the sixth half-move. The three half-moves after
  // it reach no named position and must not clear the name already found.
  EXPECT_EQ(OpeningOfGame(names, ruy)->name, "Ruy Lopez: Morphy Defense");
  // Ply 5 is 3. Bb5, so 3...a6 is not yet counted; ply 0 below leaves just the start position,
  // which has no name.
  EXPECT_EQ(OpeningOfGame(names, ruy, 5)->name, "Ruy Lopez");
  EXPECT_EQ(OpeningOfGame(names, ruy, 0), nullptr);
  // The moves stop at the first entry that is no move.
  GameRecord stopped = GameOf("1. e4 e5 2. Nf3 Nc6 3. Stop Bb5");
  // "Stop" is entry 5, so the game counts four half-moves, and Bb5 behind it is not read. The name
  // must therefore be that of the Ruy Lopez game cut at ply 4.
  EXPECT_EQ(OpeningOfGame(names, stopped)->name, OpeningOfGame(names, ruy, 4)->name);
}

TEST(OpeningNames, ASetUpGameIsNamedOnlyByPositionsThatHaveANameOfTheirOwn) {
  const OpeningNames& names = StandardOpenings();
  const std::optional<Position> open = PlayBySan(Words("1. e4 e5"));
  ASSERT_TRUE(open);
  GameRecord setUp = GameOf("Nf3");
  // The annotation at entry 1 carries the board the game starts from, here the one after 1. e4 e5,
  // so the single move Nf3 is played from there and not from the normal start.
  setUp.annotations[1] = InitAnnotation(open->board);
  setUp.annotationCount = 1;
  // At ply 0 no move is played, so the name belongs to the set-up board itself. The next check
  // adds Nf3 and gets the name of the position that it leads to.
  EXPECT_EQ(OpeningOfGame(names, setUp, 0)->name, "King's Pawn Game");
  EXPECT_EQ(OpeningOfGame(names, setUp)->name, "King's Knight Opening");

  // Two kings and a pawn: no name, whatever the moves.
  Board bare;
  // Squares count from 1 along the ranks, eight to a rank: 5 is e1 and 61, which is 7 * 8 + 5, is
  // e8.
  bare[5] = PieceCode(0, kKing);
  bare[61] = PieceCode(1, kKing);
  bare[12] = PieceCode(0, kPawn);
  GameRecord endgame = GameOf("e4");
  endgame.annotations[1] = InitAnnotation(bare);
  endgame.annotationCount = 1;
  EXPECT_EQ(OpeningOfGame(names, endgame), nullptr);
}

TEST(OpeningTable, EnPassantCountsOnlyWhenAPawnCanTakeEnPassant) {
  OpeningTable table;
  table.add(
      "eco\tname\tpgn\r\n"
      "X01\tNo capture possible\t1. e4 d5 2. e5 a6\r\n"
      "X02\tAfter the double step\t1. e4 a6 2. e5 d5 3. exd6\r\n",
      "fixture.tsv");
  // The same board and side to move; after 2...d5 the pawn on e5 may take en passant.
  EXPECT_EQ(OpeningOfGame(table, GameOf("1. e4 d5 2. e5 a6"))->eco, "X01");
  // A null result shows two things: the position is told apart from that of X01 by the possible
  // capture, and a row names only its last position, not those it passes through, or X02 would be
  // found here.
  EXPECT_EQ(OpeningOfGame(table, GameOf("1. e4 a6 2. e5 d5")), nullptr);
  EXPECT_EQ(OpeningOfGame(table, GameOf("1. e4 a6 2. e5 d5 3. exd6"))->eco, "X02");
}

TEST(OpeningTable, OfSeveralLinesToOnePositionTheShortestNamesIt) {
  OpeningTable table;
  table.add(
      "eco\tname\tpgn\n"
      "X01\tLong way\t1. Nf3 Nf6 2. Ng1 Ng8 3. e4\n"
      "X02\tShort way\t1. e4\n"
      "X03\tFirst of two\t1. e4 Nc6 2. Nf3 Nb8 3. Ng1 e5\n"
      "X04\tAs long, later\t1. e4 Nf6 2. Nc3 Ng8 3. Nb1 e5\n",
      "fixture.tsv");
  // Four rows but two positions: X01 and X02 both end after 1. e4, X03 and X04 both after 1. e4
  // e5, as the knights go out and back. X02 wins by 1 half-move to 5; X03 and X04 both have 6, so
  // the earlier row stays.
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(OpeningOfGame(table, GameOf("1. Nf3 Nf6 2. Ng1 Ng8 3. e4"))->name, "Short way");
  EXPECT_EQ(OpeningOfGame(table, GameOf("1. e4 e5"))->name, "First of two");
}

TEST(OpeningTable, ALineThatIsNoOpeningIsRefusedWithItsFileAndLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"eco\tname\n", "bad.tsv: line 1: the first line is not"},
      {"eco\tname\tpgn\nA00\tGood\t1. e4\nA00\tBad\t1. e4 e5 2. Ke3\n",
       "bad.tsv: line 3: move 2. Ke3 cannot be played"},
      {"eco\tname\tpgn\nA00\tNo moves\t\n", "bad.tsv: line 2: no moves"},
      {"eco\tname\tpgn\nA00 Spaces 1. e4\n", "bad.tsv: line 2: expected three fields"},
      {"eco\tname\tpgn\n\tNameless\t1. e4\n", "bad.tsv: line 2: an empty ECO code or name"},
      {"", "bad.tsv: no openings"},
  };
  for (const auto& c : cases) {
    // A new table for each case, so that rows taken in before a fault, such as the good A00 row,
    // cannot affect the next one.
    OpeningTable table;
    try {
      table.add(c.text, "bad.tsv");
      ADD_FAILURE() << c.text;
    } catch (const OpeningDataError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
    }
  }
}

TEST(OpeningData, AMissingDataFileIsAnErrorThatNamesIt) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("mdx-openings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  // The other four files are valid, so the absent c.tsv is the only thing that can fail.
  for (const char* file : {"a.tsv", "b.tsv", "d.tsv", "e.tsv"})
    std::ofstream(directory / file) << "eco\tname\tpgn\nA00\tSome opening\t1. e4\n";
  try {
    LoadOpeningTable(directory.string());
    ADD_FAILURE() << "no error";
  } catch (const OpeningDataError& error) {
    EXPECT_NE(std::string(error.what()).find((directory / "c.tsv").string()), std::string::npos)
        << error.what();
  }
  std::filesystem::remove_all(directory);
}

// The five files are read at once: the table is what reading them in turn gives, and
// of several faults the one of the first file is reported.
TEST(OpeningData, TheFilesTogetherNameAsIfReadOneAfterTheOther) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("mdx-volumes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  const auto write = [&](const char* file, const std::string& lines) {
    std::ofstream(directory / file) << "eco\tname\tpgn\n" << lines;
  };
  write("a.tsv",
        "X01\tLong way\t1. Nf3 Nf6 2. Ng1 Ng8 3. e4\n"
        "X03\tFirst of two\t1. e4 Nc6 2. Nf3 Nb8 3. Ng1 e5\n");
  write("b.tsv", "X02\tShort way\t1. e4\n");
  write("c.tsv", "X04\tAs long, later\t1. e4 Nf6 2. Nc3 Ng8 3. Nb1 e5\n");
  write("d.tsv", "X05\tQueen's pawn\t1. d4\n");
  write("e.tsv", "X06\tLater still\t1. d4 Nf6 2. Nf3 Ng8 3. Ng1\n");
  const OpeningTable table = LoadOpeningTable(directory.string());
  // Six rows end in three positions: after 1. e4, 1. e4 e5 and 1. d4. The rivals lie in different
  // files, so both rules are tried across them: the shorter X02 of b.tsv beats X01 of a.tsv, and
  // X03 of a.tsv keeps its place against the equally long X04 of c.tsv.
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(OpeningOfGame(table, GameOf("1. e4"))->name, "Short way");
  EXPECT_EQ(OpeningOfGame(table, GameOf("1. e4 e5"))->name, "First of two");
  EXPECT_EQ(OpeningOfGame(table, GameOf("1. d4 Nf6 2. Nf3 Ng8 3. Ng1"))->name, "Queen's pawn");

  // Three faults at once: a bad move in b.tsv, d.tsv removed and a row without moves in e.tsv. The
  // error must be that of b.tsv whichever file is finished first, so the report does not change
  // from run to run.
  write("b.tsv", "X02\tBad\t1. e4 e5 2. Ke3\n");
  write("e.tsv", "A00\tNo moves\t\n");
  std::filesystem::remove(directory / "d.tsv");
  try {
    LoadOpeningTable(directory.string());
    ADD_FAILURE() << "no error";
  } catch (const OpeningDataError& error) {
    EXPECT_TRUE(
        std::string(error.what())
            .starts_with((directory / "b.tsv").string() + ": line 2: move 2. Ke3 cannot be played"))
        << error.what();
  }
  std::filesystem::remove_all(directory);
}

TEST(OpeningData, TheDataDirectoryOfTheEnvironmentIsTheOnlyPlaceSearched) {
  ::setenv("MARDOVEX_DATA_DIR", "/some/where", 1);
  // With the variable set the list has this one entry, so the default places are not tried even
  // when the directory does not exist.
  EXPECT_EQ(OpeningDataSearchPath(), std::vector<std::string>{"/some/where/openings"});
  ::unsetenv("MARDOVEX_DATA_DIR");
  // Asked again after the variable is gone: the result has to follow the environment at each call,
  // not a value kept from the first.
  const std::vector<std::string> path = OpeningDataSearchPath();
  ASSERT_EQ(path.size(), 2u);
  EXPECT_TRUE(path[0].ends_with("/../share/mardovex/openings")) << path[0];
  // Compared as paths, element by element, so a doubled separator would make no difference.
  EXPECT_EQ(std::filesystem::path(path[1]),
            std::filesystem::path(MDX_SOURCE_DIR) / "data/openings");
}

TEST(OpeningNames, AnOpeningHeadingIsUnsetWhenEmptyOrNotDefined) {
  // Blanks around the text do not count, but the match is of the whole text and of its case: "not
  // defined" and "Not defined yet" below are headings that someone has set.
  for (const char* unset : {"", "   ", "Not defined", " Not defined "})
    EXPECT_TRUE(OpeningHeadingUnset(unset)) << unset;
  for (const char* set : {"Ruy Lopez", "not defined", "Not defined yet"})
    EXPECT_FALSE(OpeningHeadingUnset(set)) << set;
  // A heading has at most 40 characters. Parts after a colon or comma are dropped from the end
  // until it fits: the Najdorf name is 51 long with "English Attack" and 35 without. A name with
  // no part to drop is cut at 40. Letters become single bytes, with "?" for one that has none, so
  // the Nimzo-Larsen name counts 39 and stays whole.
  const struct {
    const char* name;
    const char* heading;
  } cases[] = {
      {"Gr\xC3\xBCnfeld Defense", "Gr\x81nfeld Defense"},
      {"Nimzo-Larsen Attack: S\xC3\xB8rensen Variation", "Nimzo-Larsen Attack: S?rensen Variation"},
      {"Queen's Gambit Declined: Semi-Tarrasch Defense, Pillsbury Variation",
       "Queen's Gambit Declined"},
      {"Sicilian Defense: Najdorf Variation, English Attack",
       "Sicilian Defense: Najdorf Variation"},
      {"Queen's Indian Defense, with e3, Bb4+ Line", "Queen's Indian Defense, with e3"},
      {"An opening name without any parts that runs on for long",
       "An opening name without any parts that r"},
  };
  for (const auto& c : cases) EXPECT_EQ(HeadingTextOf({"A00", c.name, 0}), c.heading) << c.name;
}

}  // namespace
}  // namespace mdx
