/*
 * Checks the reading of just the nine text lines at the head of a game file, without its counters,
 * moves or board. ParseGameHeadings works on bytes, ReadGameHeadings adds the file access and puts
 * the path into its errors, and SetHeadings and ClearHeadings move the result into and out of a
 * GameRecord.
 */
#include "game/game_headings.h"

#include <gtest/gtest.h>

#include "support/error_code.h"
#include "ui/pc/dos.h"
#include "ui/pc/file_system.h"

namespace mdx {
namespace {

using test::ErrorCodeOf;

const char kNineLines[] =
    "Club\r\n1989-12\r\nSmith\r\n2100\r\nRuy Lopez\r\nWhite\r\nWin\r\n1900\r\nOwner\r\n";

TEST(GameHeadings, NineLinesByTheGameFilesRules) {
  // After eight lines a single line end starts no ninth line, which gives error 62; a second one
  // makes the ninth an empty owner. The literal with \x1A is split because a hex escape takes in
  // every hex digit that follows, and the next letter, e, is one.
  struct Case {
    std::string bytes;
    int code;           // 0: read
    std::string owner;  // of a file that was read
    std::string fifth;  // heading 5
  } cases[] = {
      {std::string(kNineLines) + " 0 \r\n 1 \r\nanything after is never looked at", 0, "Owner",
       "Ruy Lopez"},
      {"a\nb\nc\nd\ne\r\nf\ng\nh\nOwner", 0, "Owner", "e"},  // lone LFs; no end on line 9
      {"a\nb\nc\nd\ne,f g\nf\ng\nh\n\n", 0, "", "e,f g"},    // commas and blanks are text
      {"a\nb\nc\nd\ne\nf\ng\nh\n", 62, "", ""},              // eight lines
      {"a\nb\nc\nd\x1A"
       "e\nf\ng\nh\nOwner\n",
       62, "", ""},  // Ctrl+Z ends the input
      {"", 62, "", ""},
  };
  for (const Case& c : cases) {
    if (c.code != 0) {
      EXPECT_EQ(ErrorCodeOf([&] { ParseGameHeadings(c.bytes); }), c.code) << c.bytes;
      continue;
    }
    const GameHeadings read = ParseGameHeadings(c.bytes);
    EXPECT_EQ(read.ownerName, c.owner) << c.bytes;
    EXPECT_EQ(read.headings[5], c.fifth) << c.bytes;
  }
  const GameHeadings read = ParseGameHeadings(kNineLines);
  EXPECT_EQ(read.headings, (std::array<std::string, 9>{"", "Club", "1989-12", "Smith", "2100",
                                                       "Ruy Lopez", "White", "Win", "1900"}));
}

// A failure names the file, so that one bad file among thousands can be found.
TEST(GameHeadings, FailuresNameTheFile) {
  MemoryFileSystem fs;
  Dos dos(fs);
  fs.replaceFile("/work/SHORT.GAM", "a\r\nb\r\n");
  fs.replaceFile("/work/GOOD.GAM", kNineLines);
  EXPECT_EQ(ReadGameHeadings(dos, "./good.gam").headings[3], "Smith");
  // The first file exists but has two lines, giving 62; the second does not exist, giving 53. The
  // path in the error is the one the caller passed, not the resolved name.
  for (const char* path : {"./short.gam", "./none.gam"}) {
    try {
      ReadGameHeadings(dos, path);
      // Without this a read that wrongly succeeds would skip the catch block and pass.
      ADD_FAILURE() << path << " was read";
    } catch (const GameFileError& error) {
      EXPECT_EQ(error.path(), path);
      EXPECT_EQ(error.code(), std::string(path) == "./none.gam" ? 53 : 62);
    }
  }
}

TEST(GameHeadings, ClearedHeadingsKeepTheRestOfTheGame) {
  GameRecord game;
  SetHeadings(game, ParseGameHeadings(kNineLines));
  game.moves[1] = "e4";
  ClearHeadings(game);
  // The date becomes "999999" and the opponent "Temporary" instead of empty; the other headings
  // are blanked and the owner stays.
  EXPECT_EQ(game.headings,
            (std::array<std::string, 9>{"", "", "999999", "Temporary", "", "", "", "", ""}));
  EXPECT_EQ(game.ownerName, "Owner");
  EXPECT_EQ(game.moves[1], "e4");
}

}  // namespace
}  // namespace mdx
