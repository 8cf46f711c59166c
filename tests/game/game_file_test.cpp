/*
 * Checks that game files are read and written byte for byte, and that a failure on either side
 * changes nothing the user already has. A file is nine text lines, four counters, the annotations,
 * the moves and 64 board lines; no separators stand between the lists, so the first two counters
 * alone tell the reader where the board begins. GameFile builds such bytes independently of the
 * writer, and the fixture's in-memory disk lets the tests provoke full-disk and read-only errors.
 */
#include "game/game_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "base/text.h"
#include "game/annotation.h"
#include "game/game_names.h"
#include "support/error_code.h"
#include "ui/pc/dos.h"
#include "ui/pc/error.h"
#include "ui/pc/file_system.h"

namespace mdx {
namespace {

using test::ErrorCodeOf;

// The last line gets its CR LF too, as in a saved file; tests that need a file without it cut the
// bytes themselves.
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

// The 64 board lines of a board string.
std::vector<std::string> BoardLines(const std::string& squares) {
  std::vector<std::string> lines;
  for (char c : squares) lines.emplace_back(1, c);
  return lines;
}

// Character n of the string is square n + 1, with rank 1 first: White's pieces and pawns, four
// empty ranks, then Black's pawns and pieces.
const std::string kStartSquares =
    "23456432"
    "11111111"
    "00000000"
    "00000000"
    "00000000"
    "00000000"
    "77777777"
    "89:;<:98";

// A game file from its parts: headings and owner, the four counter lines, the lines that
// follow them, and the board.
std::string GameFile(const std::vector<std::string>& counters, const std::vector<std::string>& body,
                     const std::string& squares = kStartSquares) {
  std::vector<std::string> lines = {"Club",  "1989-12", "Smith", "2100", "Sicilian",
                                    "White", "Win",     "2000",  "Owner"};
  lines.insert(lines.end(), counters.begin(), counters.end());
  lines.insert(lines.end(), body.begin(), body.end());
  std::vector<std::string> board = BoardLines(squares);
  lines.insert(lines.end(), board.begin(), board.end());
  return Lines(lines);
}

// A game directory on an in-memory disk.
class GameFileTest : public ::testing::Test {
 protected:
  GameFileTest() : dos(fs) { fs.addDirectory("/work/games"); }
  // The disk is declared before dos because members are built in the order of declaration, and dos
  // is constructed from it.
  MemoryFileSystem fs;
  Dos dos;
  const std::string dir = "/work/games/";
};

// The count is 9 text lines + 4 counters + 0 annotations + 1 move + 64 squares = 78. The closing
// "Stop" is a move line like the others and is included in the move count.
TEST_F(GameFileTest, EmptyGameIsSeventyEightLinesExactly) {
  GameRecord game;
  game.headings = {"", "Club", "1989-12", "Smith", "2100", "Sicilian", "White", "Win", "2000"};
  game.ownerName = "Owner";
  game.annotationCount = 0;
  game.moveCount = 1;
  game.annotationPointer = 1;
  game.ply = 1;
  game.moves[1] = "Stop";

  WriteGameFile(dos, dir + "Smit9-12.GAM", game);
  std::string bytes = fs.readFile("/work/games/Smit9-12.GAM");
  EXPECT_EQ(bytes, GameFile({" 0 ", " 1 ", " 1 ", " 1 "}, {"Stop"}));
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 78);
}

TEST_F(GameFileTest, ReadsEveryFieldOfTheFile) {
  // White has moved, Black is to move, one annotation stands before Black's reply.
  std::string after = kStartSquares;
  // String index 12 is square 13, e2, and index 28 is square 29, e4, so this is the board after
  // White's first move.
  after[12] = '0';
  after[28] = '1';
  // The counters stand in the order annotation count, move count, annotation pointer, ply. The
  // file is stored in small letters and opened in capitals below, so the lookup must not depend on
  // case.
  fs.replaceFile("/work/games/game1.gam", GameFile({" 1 ", " 2 ", " 2 ", " 2 "},
                                                   {" 2  :Open game", "e2-e4", "Stop"}, after));
  GameRecord game = ReadGameFile(dos, dir + "GAME1.GAM");
  EXPECT_EQ(game.headings[1], "Club");
  EXPECT_EQ(game.headings[8], "2000");
  EXPECT_EQ(game.ownerName, "Owner");
  EXPECT_EQ(game.annotationCount, 1);
  EXPECT_EQ(game.moveCount, 2);
  EXPECT_EQ(game.annotationPointer, 2);
  EXPECT_EQ(game.ply, 2);
  EXPECT_EQ(game.annotations[1], " 2  :Open game");
  EXPECT_EQ(game.annotations[2], "");
  EXPECT_EQ(game.moves[1], "e2-e4");
  EXPECT_EQ(game.moves[2], "Stop");
  EXPECT_EQ(game.moves[3], "");
  EXPECT_EQ(BoardToString(game.board), after);
}

TEST_F(GameFileTest, ReadingASavedFileAndSavingItAgainGivesTheSameBytes) {
  // The fourth move is an empty line. It has to survive as a line, because dropping it would shift
  // the board up by one and leave the file short.
  std::string bytes = GameFile(
      {" 2 ", " 4 ", " 3 ", " 4 "},
      {" 0  :Init  = " + kStartSquares, " 3  :Board = " + kStartSquares, "e4", "e5", "Nf3", ""});
  fs.replaceFile("/work/games/a.gam", bytes);
  WriteGameFile(dos, dir + "b.gam", ReadGameFile(dos, dir + "a.gam"));
  EXPECT_EQ(fs.readFile("/work/games/b.gam"), bytes);
}

TEST_F(GameFileTest, FullGameWithEveryAnnotationRoundTrips) {
  GameRecord game;
  for (int i = 1; i <= 8; ++i) game.headings[i] = "Heading " + std::to_string(i) + ", with comma";
  game.ownerName = "  Owner  ";
  for (int i = 1; i < kMoveCapacity; ++i) game.moves[i] = "m" + std::to_string(i);
  game.moves[kMoveCapacity] = "Stop";
  game.moveCount = kMoveCapacity;
  // The plies run from 1 to 199, so prefixes with one, two and three digits all pass through the
  // file.
  for (int i = 1; i <= kAnnotationCapacity; ++i)
    game.annotations[i] = AnnotationPrefix(2 * i - 1) + "note, " + std::to_string(i);
  game.annotationCount = kAnnotationCapacity;
  // One past the last annotation is a legal pointer: it says that no annotation is left to show.
  game.annotationPointer = kAnnotationCapacity + 1;
  game.ply = kMoveCapacity;
  // The first 13 squares take every code from '0' to '<' once, so none can be lost in the round
  // trip.
  BoardFromString(game.board, "0123456789:;<000" + std::string(48, '0'));

  WriteGameFile(dos, dir + "full.gam", game);
  std::string bytes = fs.readFile("/work/games/full.gam");
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 13 + 100 + 200 + 64);
  GameRecord back = ReadGameFile(dos, dir + "full.gam");
  // Both comparisons are needed: the first shows that no field was lost, the second that writing
  // the record again gives the same bytes.
  EXPECT_EQ(back, game);
  EXPECT_EQ(FormatGameFile(back), bytes);
}

TEST_F(GameFileTest, NumberAndBoardLinesReadAsTheirFirstItem) {
  std::vector<std::string> board = BoardLines(kStartSquares);
  board[0] = "  2";  // blanks before the item are skipped
  board[1] = "3,x";  // the item ends at a comma
  board[2] = "";     // an empty item is an empty square
  board[3] = "5 6";  // one character a square
  // Nine empty text lines are followed by counters that read as 1, 2, 1 and 1. The item ends at a
  // comma or a blank and what follows is ignored, while a plus sign is accepted. Annotation and
  // move lines are taken whole instead.
  std::vector<std::string> lines = {"", "", "",    "",       "",   "",  "",
                                    "", "", "1,5", "  2  x", "+1", " 1"};
  lines.insert(lines.end(), {" 1  :a", "e4", "Stop"});
  lines.insert(lines.end(), board.begin(), board.end());
  GameRecord game = ParseGameFile(Lines(lines));
  EXPECT_EQ(game.annotationCount, 1);
  EXPECT_EQ(game.moveCount, 2);
  EXPECT_EQ(game.annotationPointer, 1);
  EXPECT_EQ(game.ply, 1);
  EXPECT_EQ(BoardToString(game.board).substr(0, 8), "23056432");
}

TEST_F(GameFileTest, AcceptsLoneLineFeedsAndAMissingLastLineEnd) {
  std::string crlf = GameFile({" 0 ", " 1 ", " 1 ", " 1 "}, {"Stop"});
  std::string lf;
  for (char c : crlf)
    if (c != '\r') lf += c;
  // Removes the final line feed, so the last board line ends with the file.
  lf.pop_back();
  EXPECT_EQ(ParseGameFile(lf), ParseGameFile(crlf));
}

TEST_F(GameFileTest, CountersOutsideTheirListsFailAsSubscriptErrors) {
  struct Case {
    std::vector<std::string> counters;
    int error;     // 0: read
    int location;  // the file line of the bad value
  };
  // The rows stand on both sides of each upper limit: 100 annotations, 200 moves, annotation
  // pointer 101 and ply 200. The pointer and the ply may be 0 but not negative. A number outside
  // -32768 to 32767 is an overflow rather than a subscript error, so 40000 never gets as far as
  // the limit of 100. An empty counter is a type mismatch, unlike an empty board line.
  const std::vector<Case> cases = {
      {{"101", "1", "1", "1"}, kErrorSubscriptOutOfRange, 10},
      {{"100", "1", "1", "1"}, 0, 0},
      {{"0", "201", "1", "1"}, kErrorSubscriptOutOfRange, 11},
      {{"0", "200", "1", "1"}, 0, 0},
      {{"0", "1", "102", "1"}, kErrorSubscriptOutOfRange, 12},
      {{"0", "1", "-1", "1"}, kErrorSubscriptOutOfRange, 12},
      {{"0", "1", "101", "1"}, 0, 0},
      {{"0", "1", "0", "0"}, 0, 0},
      {{"0", "1", "1", "201"}, kErrorSubscriptOutOfRange, 13},
      {{"0", "1", "1", "-1"}, kErrorSubscriptOutOfRange, 13},
      {{"0", "1", "1", "200"}, 0, 0},
      {{"0", "x1", "1", "1"}, kErrorTypeMismatch, 11},
      {{"0", "", "1", "1"}, kErrorTypeMismatch, 11},
      {{"0", "1", "1", "1.5"}, kErrorTypeMismatch, 13},
      {{"40000", "1", "1", "1"}, kErrorOverflow, 10},
      {{"0", "1", "1", "-32769"}, kErrorOverflow, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counters[0] + " " + c.counters[1] + " " + c.counters[2] + " " + c.counters[3]);
    int annotations = std::atoi(c.counters[0].c_str());
    int moves = std::atoi(c.counters[1].c_str());
    // Gives a readable row exactly the lines its counters ask for. The clamping keeps a bad
    // counter such as -1 or 201 from producing a wrong or huge vector size; std::atoi turns "x1"
    // into 0.
    std::vector<std::string> body(static_cast<size_t>(std::max(0, std::min(annotations, 100)) +
                                                      std::max(0, std::min(moves, 200))),
                                  "line");
    std::string bytes = GameFile(c.counters, body);
    try {
      GameRecord game = ParseGameFile(bytes);
      // Reached only when nothing was thrown, so a row that should have failed is reported here. A
      // row that should have been read but throws is caught below, where its code differs from 0.
      EXPECT_EQ(c.error, 0);
      EXPECT_EQ(game.annotationCount, annotations);
      EXPECT_EQ(game.moveCount, moves);
      // The board comes out right only if exactly the counted lines were consumed before it.
      EXPECT_EQ(BoardToString(game.board), kStartSquares);
    } catch (const PcError& error) {
      EXPECT_EQ(error.code(), c.error);
      EXPECT_EQ(error.location(), c.location);
    }
  }
}

TEST_F(GameFileTest, CountsOfZeroOrBelowReadNoLinesAndAreKept) {
  std::string after = kStartSquares;
  after[0] = '0';
  for (const char* count : {"0", "-1", "-32768"}) {
    SCOPED_TRACE(count);
    // The board follows the counters directly. Reading even one line for a count of 0 or -1 would
    // take a square away and run past the end of the file.
    GameRecord game = ParseGameFile(GameFile({count, count, "0", "0"}, {}, after));
    EXPECT_EQ(game.annotationCount, std::atoi(count));
    EXPECT_EQ(game.moveCount, std::atoi(count));
    EXPECT_EQ(BoardToString(game.board), after);
    // Saved again, the counts stay as read and still write no lines.
    EXPECT_EQ(FormatGameFile(game),
              GameFile({numberText(std::atoi(count)), numberText(std::atoi(count)), " 0 ", " 0 "},
                       {}, after));
  }
}

TEST_F(GameFileTest, AFailedReadLeavesTheGameInMemoryAsItWas) {
  fs.replaceFile("/work/games/good.gam", GameFile({" 0 ", " 1 ", " 1 ", " 1 "}, {"Stop"}));
  // The move count says 5 but only 3 move lines follow, then no board.
  fs.replaceFile("/work/games/short.gam", Lines({"T", "D", "O", "R", "Op", "White", "?", "R", "Me",
                                                 " 0 ", " 5 ", " 1 ", " 1 ", "e4", "e5", "Nf3"}));
  GameRecord game = ReadGameFile(dos, dir + "good.gam");
  // Makes the game in memory differ from good.gam, so a record quietly read again from disk would
  // be noticed.
  game.moves[1] = "d4";
  const GameRecord before = game;
  // The exception leaves ReadGameFile before the assignment takes place. This holds because the
  // record is returned as a value and not filled in through a reference.
  EXPECT_EQ(ErrorCodeOf([&] { game = ReadGameFile(dos, dir + "short.gam"); }), kErrorInputPastEnd);
  EXPECT_EQ(game, before);
  EXPECT_EQ(ErrorCodeOf([&] { game = ReadGameFile(dos, dir + "missing.gam"); }),
            kErrorFileNotFound);
  EXPECT_EQ(game, before);
}

TEST_F(GameFileTest, AFileEndingAnywhereBeforeItsLastBoardLineIsPastTheEnd) {
  std::string bytes = GameFile({" 1 ", " 2 ", " 2 ", " 2 "}, {" 2  :a", "e4", "Stop"});
  // Cutting 3 bytes removes the last square together with its CR LF, so a line is missing. Cutting
  // only the 2 bytes of the line end, as below, still leaves all 64 squares.
  for (size_t keep : {size_t{0}, size_t{5}, bytes.size() / 2, bytes.size() - 3}) {
    SCOPED_TRACE(keep);
    EXPECT_EQ(ErrorCodeOf([&] { ParseGameFile(bytes.substr(0, keep)); }), kErrorInputPastEnd);
  }
  EXPECT_NO_THROW(ParseGameFile(bytes.substr(0, bytes.size() - 2)));
}

TEST_F(GameFileTest, AFailedWriteLeavesTheOldFileAsItWas) {
  const std::string old = GameFile({" 0 ", " 1 ", " 1 ", " 1 "}, {"Stop"});
  fs.replaceFile("/work/games/KASP----.GAM", old);
  GameRecord game = ParseGameFile(old);
  game.moves[1] = "e4";

  fs.failWrites(kErrorDiskFull);
  EXPECT_EQ(ErrorCodeOf([&] { WriteGameFile(dos, dir + "KASP----.GAM", game); }), kErrorDiskFull);
  EXPECT_EQ(fs.readFile("/work/games/KASP----.GAM"), old);
  // Ends the disk-full failure, so that the next error can only come from the read-only mark.
  fs.failWrites(0);

  fs.setReadOnly("/work/games/KASP----.GAM", true);
  EXPECT_EQ(ErrorCodeOf([&] { WriteGameFile(dos, dir + "KASP----.GAM", game); }), kErrorNoAccess);
  EXPECT_EQ(fs.readFile("/work/games/KASP----.GAM"), old);

  // A record whose move count passes the list writes nothing at all.
  fs.setReadOnly("/work/games/KASP----.GAM", false);
  // The file is writable again, so 201 moves is the only reason left to fail, and the error has to
  // come before the old contents are replaced.
  game.moveCount = kMoveCapacity + 1;
  EXPECT_EQ(ErrorCodeOf([&] { WriteGameFile(dos, dir + "KASP----.GAM", game); }),
            kErrorSubscriptOutOfRange);
  EXPECT_EQ(fs.readFile("/work/games/KASP----.GAM"), old);
}

TEST_F(GameFileTest, SavingOverANameInOtherLettersReplacesThatFile) {
  fs.replaceFile("/work/games/kasp----.gam", "old");
  GameRecord game;
  game.moveCount = 1;
  WriteGameFile(dos, dir + "KASP----.GAM", game);
  // The existing file keeps its own spelling and takes the new contents; a second file under the
  // capital spelling would leave two versions of one game.
  EXPECT_EQ(fs.readFile("/work/games/kasp----.gam"), FormatGameFile(game));
  EXPECT_FALSE(fs.exists("/work/games/KASP----.GAM"));
}

TEST_F(GameFileTest, OpenFindsTheFirstGameMatchingThePattern) {
  fs.replaceFile("/work/games/KASP----.GAM", "x");
  fs.replaceFile("/work/games/KASP1234.GAM", "x");
  fs.replaceFile("/work/games/KASPAROV.TXT", "x");
  // The pattern is given without an extension. The result carries the name without one, and the
  // full path with the extension as it stands on the disk.
  std::optional<FoundGame> found = FindGameFile(dos, dir, "KASP????");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->gameName, "KASP----");
  EXPECT_EQ(found->gameFilePath, "/work/games/KASP----.GAM");
  found = FindGameFile(dos, dir, "*");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->gameName, "KASP----");
  EXPECT_FALSE(FindGameFile(dos, dir, "SMIT????"));
}

TEST(GameFilePath, IsDirectoryNameAndExtension) {
  // The directory is joined as it is, so it must already end in a slash. The extension is .GAM
  // unless a third argument replaces it.
  EXPECT_EQ(GameFilePath("./", "Smit9-12"), "./Smit9-12.GAM");
  EXPECT_EQ(GameFilePath("/work/games/", "GAME", ".gam"), "/work/games/GAME.gam");
}

}  // namespace
}  // namespace mdx
