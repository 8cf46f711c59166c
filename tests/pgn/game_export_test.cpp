// One stored game as PGN: tags, SAN of moves typed in any notation, annotations where
// they stand, and where the moves stop.

#include "pgn/game_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game/annotation.h"
#include "pgn/game_import.h"
#include "pgn/pgn_writer.h"
#include "rules/fen.h"

namespace mdx {
namespace {

// Builds stored games in memory, exports them with ExportGame and compares the tags, the moves and
// the place where a game stops. Game lays out moves and annotations from entry 1, as the record
// counts them, and sets both counts. Movetext drops the tags and joins the wrapped lines, so the
// expected moves do not depend on where lines break. The last test drives MovetextWriter directly
// and reads its comment back through the function that the import side provides.
GameRecord Game(std::vector<std::string> moves, std::vector<std::string> annotations = {}) {
  GameRecord game;
  for (size_t i = 0; i < moves.size(); ++i) game.moves[i + 1] = moves[i];
  game.moveCount = static_cast<int>(moves.size());
  for (size_t i = 0; i < annotations.size(); ++i) game.annotations[i + 1] = annotations[i];
  game.annotationCount = static_cast<int>(annotations.size());
  game.ply = 1;
  return game;
}

// The move text with its lines joined, and the longest line.
std::string Movetext(const std::string& pgn, size_t* longest = nullptr) {
  const std::string body = pgn.substr(pgn.find("\n\n") + 2);
  std::istringstream in(body);
  std::string joined;
  for (std::string line; std::getline(in, line);) {
    if (longest != nullptr) *longest = std::max(*longest, line.size());
    if (!line.empty()) joined += (joined.empty() ? "" : " ") + line;
  }
  return joined;
}

// The position is taken without a check, so fen has to be readable; it may end after the side to
// move.
Board BoardOf(const char* fen) { return ParseFen(fen).position->board; }

TEST(GameExport, TagsMovesInEveryNotationAndAnnotations) {
  // Each entry is read by itself, whatever notation the others use: P-K4 is Black's e5, and 7163
  // goes from file 7 rank 1 to file 6 rank 3, so it is Nf3.
  GameRecord game =
      Game({"e2e4", "P-K4", "7163", "Nb8c6", "Bb5", "a6", "Bxc6", "d7c6", "O-O", "Stop"},
           {" 1  :Before the first move",
            " 3  :" + BoardAnnotation(BoardOf("rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w")),
            " 4  :A quote } and a \xF1 sign", " 10 :After the last move"});
  // Slot 0 is unused. The owner has Black and lost, so the result is 1-0 and the opponent's 2105
  // becomes WhiteElo.
  game.headings = {"", "Club", "1989-12-31", "Smith", "2105", "Ruy Lopez", "Black", "Loss", "1900"};
  game.ownerName = "Anna";
  const ExportedGame exported = ExportGame(game);
  EXPECT_EQ(exported.faultPly, 0);
  EXPECT_EQ(exported.halfMoves, 9);
  EXPECT_EQ(exported.text.substr(0, exported.text.find("\n\n") + 2),
            "[Event \"Club\"]\n[Site \"?\"]\n[Date \"1989.12.31\"]\n[Round \"?\"]\n"
            "[White \"Smith\"]\n[Black \"Anna\"]\n[Result \"1-0\"]\n[WhiteElo \"2105\"]\n"
            "[BlackElo \"1900\"]\n[Opening \"Ruy Lopez\"]\n\n");
  size_t longest = 0;
  // The annotated board equals the position reached, so its comment has the game's full FEN with
  // e6 and move 2. A closing brace would end the PGN comment early and becomes a round one; 0xF1
  // is the plus-minus sign in code page 437.
  EXPECT_EQ(Movetext(exported.text, &longest),
            "{Before the first move} 1. e4 e5 "
            "{rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2} 2. Nf3 "
            "{A quote ) and a \xC2\xB1 sign} 2... Nc6 3. Bb5 a6 4. Bxc6 dxc6 5. O-O "
            "{After the last move} 1-0");
  EXPECT_LE(longest, kPgnLineWidth);
  EXPECT_TRUE(exported.text.ends_with("1-0\n\n"));
}

TEST(GameExport, ABoardAnnotationOfAnotherPositionHasItsOwnFen) {
  // The board differs from the position after 1. e4, so its FEN is worked out from the board:
  // Black to move because the annotation stands before ply 2, the right Q from king and rook on e1
  // and a1.
  const GameRecord game =
      Game({"e4", "e5", ""}, {" 2  :" + BoardAnnotation(BoardOf("4k3/8/8/8/8/8/8/R3K3 w"))});
  EXPECT_EQ(Movetext(ExportGame(game).text), "1. e4 {4k3/8/8/8/8/8/8/R3K3 b Q - 0 1} 1... e5 *");
}

TEST(GameExport, AGameFromItsStartingPosition) {
  // The FEN given here names no castling right; K comes from king and rook on e1 and h1, and O-O
  // needs it.
  const GameRecord game =
      Game({"O-O", "K-Q2", "Stop"}, {InitAnnotation(BoardOf("4k3/8/8/8/8/8/4P3/4K2R w"))});
  const std::string text = ExportGame(game).text;
  EXPECT_NE(text.find("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K2R w K - 0 1\"]\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(Movetext(text), "1. O-O Kd7 *");

  // A first move en passant: the position had the square.
  const ExportedGame passing =
      ExportGame(Game({"exd6", ""}, {InitAnnotation(BoardOf("4k3/8/8/3pP3/8/8/8/4K3 w"))}));
  EXPECT_EQ(passing.faultPly, 0) << passing.reason;
  EXPECT_NE(passing.text.find("[FEN \"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1\"]"), std::string::npos)
      << passing.text;
  EXPECT_EQ(Movetext(passing.text), "1. exd6 *");
}

TEST(GameExport, WhereTheMovesStop) {
  const struct {
    std::vector<std::string> moves;
    std::string movetext;
    int faultPly;
    std::string reason;
  } cases[] = {
      {{"e4", "e5", "Kf3", "Nf3"}, "1. e4 e5 {at 3} *", 3, "cannot be read as a move"},
      {{"e4", "d6", "e5", "d5", "exd6"},
       "1. e4 d6 {at 3} 2. e5 d5 {at 5} *",
       5,
       "is not a legal move by the rules of chess"},
      // Entries that are no move end the moves; what stands after them still goes out.
      {{"e4", "Draw", "e5"}, "1. e4 {at 3} {at 5} *", 0, ""},
      {{"e4", "Kf3~", "e5"}, "1. e4 {at 3} {at 5} *", 0, ""},
      {{"e4", "e5", "Nf3", "resign"}, "1. e4 e5 {at 3} 2. Nf3 {at 5} *", 0, ""},
  };
  for (const auto& c : cases) {
    // After a faulty move the later annotations are left out, as "at 5" is in the first row. In
    // the second row exd6 fails because Black's pawn reached d5 in two single steps.
    const ExportedGame exported = ExportGame(Game(c.moves, {" 3  :at 3", " 5  :at 5"}));
    EXPECT_EQ(Movetext(exported.text), c.movetext) << c.moves[2];
    EXPECT_EQ(exported.faultPly, c.faultPly) << c.moves[2];
    EXPECT_EQ(exported.reason, c.reason) << c.moves[2];
    if (c.faultPly != 0) {
      EXPECT_EQ(exported.faultEntry, c.moves[static_cast<size_t>(c.faultPly - 1)]);
    }
  }
}

// Comments break only at single blanks, so that reading them back gives the same text.
TEST(GameExport, LongCommentsComeBackAsTheyWere) {
  std::string text;
  // Every third word is followed by two blanks. A line break there would come back as one blank,
  // and the comparison at the end would fail.
  for (int i = 0; i < 40; ++i) text += i % 3 == 0 ? "word  " : "w ";
  const std::string longWord(120, 'x');
  text += "w " + longWord + " end";
  MovetextWriter writer;
  writer.word("1.");
  writer.comment(text);
  const std::string out = writer.finish();
  std::istringstream lines(out);
  // A word longer than the line cannot be broken and gets a line to itself, the one exception to
  // the width.
  for (std::string line; std::getline(lines, line);)
    if (line != longWord) {
      EXPECT_LE(line.size(), kPgnLineWidth) << line;
    }
  EXPECT_GT(std::count(out.begin(), out.end(), '\n'), 2);
  const size_t open = out.find('{'), close = out.rfind('}');
  EXPECT_EQ(AnnotationTextOfComment(out.substr(open + 1, close - open - 1)), text);
}

}  // namespace
}  // namespace mdx
