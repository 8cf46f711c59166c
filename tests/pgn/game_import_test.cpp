// One PGN game as a stored game: the file it gives, the notations its moves are stored in,
// its comments as annotations, and the games it refuses.

#include "pgn/game_import.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/annotation.h"
#include "game/game_file.h"
#include "game/stored_game.h"
#include "rules/fen.h"
#include "rules/process_move.h"

namespace mdx {
namespace {

// Turns PGN text into a stored game with PgnReader and ImportGame, and checks the exact fields,
// the moves in each notation, the annotations and the reasons for refusal. Read takes the first
// game of a text and Import passes it on with a notation and an owner; other helpers build
// expected file lines or games of a given length. Stored moves and annotations count from 1, and
// an annotation carries the number of the half-move that comes after it.
PgnGame Read(const std::string& text) {
  std::istringstream in(text);
  PgnReader reader(in);
  PgnGame game;
  EXPECT_TRUE(reader.next(game)) << text;
  return game;
}

// By default no owner is named and moves are stored under "None". No opening table is passed, so a
// game without an Opening tag gets "Not defined".
ImportedGame Import(const std::string& text, const std::string& translation = "None",
                    const std::string& owner = "") {
  return ImportGame(Read(text), ImportSettings{owner, translation});
}

// Each line ends in CR LF, as in a game file, the last one too.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

// A game file ends with its board, one character to a line. The board text comes from a FEN, so a
// test can name the final position in short form.
std::string BoardLines(const std::string& fen) {
  const FenRead read = ParseFen(fen);
  EXPECT_TRUE(read.position.has_value()) << fen;
  std::string out;
  for (char c : BoardToString(read.position->board)) out += std::string(1, c) + "\r\n";
  return out;
}

const std::string kRuyLopez =
    "[Event \"Club\"]\n[Date \"1989.12.??\"]\n[White \"Anna\"]\n[Black \"Smith\"]\n"
    "[WhiteElo \"2230\"]\n[Result \"1-0\"]\n\n"
    "{Start} 1. e4 e5 2. Nf3 {A knight\n   on f3} Nc6 3. Bb5 a6 4. Bxc6 dxc6 5. O-O 1-0\n";

TEST(GameImport, TheGameFileOfAGame) {
  const ImportedGame imported = Import(kRuyLopez, "None", "anna");
  ASSERT_TRUE(imported.ok) << imported.reason;
  // The owner "anna" is found as White and stored as the tag spells him. The counts are 2
  // annotations, 10 entries (nine half-moves and Stop) and 3 for the next annotation. The comment
  // after Nf3, half-move 3, is filed under 4, and its line break with the spaces after it becomes
  // one space.
  const std::string expected =
      Lines({"Club",  "1989-12", "Smith", "",           "Not defined",
             "White", "Win",     "2230",  "Anna",       " 2 ",
             " 10 ",  " 3 ",     " 10 ",  " 1  :Start", " 4  :A knight on f3",
             "e4",    "e5",      "Nf3",   "Nc6",        "Bb5",
             "a6",    "Bxc6",    "dxc6",  "O-O",        "Stop"}) +
      BoardLines("r1bqkbnr/1pp2ppp/p1p5/4p3/4P3/5N2/PPPP1PPP/RNBQ1RK1 b");
  EXPECT_EQ(FormatGameFile(imported.game), expected);
}

TEST(GameImport, MovesAreStoredInTheTranslationAndReplayAsTheSameMoves) {
  // International numeric gives file and rank as digits, so e2e4 is 5254 and castling, written as
  // the king's move e1 to g1, is 5171.
  const struct {
    std::string translation;
    std::vector<std::string> entries;  // empty: only replayed
  } cases[] = {
      {"Computer algebraic",
       {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5c6", "d7c6", "e1g1"}},
      {"International numeric",
       {"5254", "5755", "7163", "2836", "6125", "1716", "2536", "4736", "5171"}},
      {"Long algebraic",
       {"e2e4", "e7e5", "Ng1f3", "Nb8c6", "Bf1b5", "a7a6", "Bb5c6", "d7c6", "O-O"}},
      {"English algebraic", {}},
      {"English descriptive", {}},
  };
  for (const auto& c : cases) {
    const ImportedGame imported = Import(kRuyLopez, c.translation);
    ASSERT_TRUE(imported.ok) << c.translation << ": " << imported.reason;
    for (size_t i = 0; i < c.entries.size(); ++i)
      EXPECT_EQ(imported.game.moves[i + 1], c.entries[i]) << c.translation;
    StoredGameReplay replay(imported.game);
    std::string sans;
    // The loop ends at any step that is not a move, also at an entry that cannot be read, so a bad
    // entry leaves the text short and the comparison fails.
    for (auto step = replay.next(true); step.step == StoredGameReplay::Step::kMoved;
         step = replay.next(true))
      sans += step.san + " ";
    EXPECT_EQ(sans, "e4 e5 Nf3 Nc6 Bb5 a6 Bxc6 dxc6 O-O ") << c.translation;
  }
}

TEST(GameImport, MovesAreStoredAsSanWritesThem) {
  for (const char* translation : {"None", "English algebraic"}) {
    // The input has needless squares, a check that is none and extra signs. The stored text is
    // made anew from the move that was played, so none of this reaches the file.
    const ImportedGame imported =
        Import("[Event \"x\"]\n\n1. Ng1f3 Nf6+ 2. e2e4 Nc6### 3. Bf1-b5 a6 *\n", translation);
    ASSERT_TRUE(imported.ok) << imported.reason;
    const auto& m = imported.game.moves;
    EXPECT_EQ(std::vector<std::string>(m.begin() + 1, m.begin() + 7),
              (std::vector<std::string>{"Nf3", "Nf6", "e4", "Nc6", "Bb5", "a6"}))
        << translation;
  }
}

TEST(GameImport, CommentsAsAnnotations) {
  const ImportedGame imported = Import(
      "[Event \"x\"]\n\n"
      "{Initiative first} 1. e4 {} {rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1}"
      " e5 (1... c5 {dropped}) {Board = my words} 2. Nf3 {" +
      std::string(450, 'x') + "} *\n");
  ASSERT_TRUE(imported.ok) << imported.reason;
  const GameRecord& game = imported.game;
  // Six comments stand in the text; the empty one and the one inside the variation are not kept.
  ASSERT_EQ(game.annotationCount, 4);
  // Kept apart from the InitAnnotation's mark (characters 6 to 9 of annotation 1).
  EXPECT_EQ(game.annotations[1], " 1  : Initiative first");
  EXPECT_FALSE((StoredPositionOf(game.annotations[1], 1) == StoredPositionKind::Start));
  // The comment that is a FEN is stored as a board: the starting one with e2 emptied and e4
  // filled.
  EXPECT_EQ(game.annotations[2], " 2  :Board = " + BoardToString([] {
                                   Board b = StartPositionBoard();
                                   b[SquareIndex(2, 5)] = kEmpty;
                                   b[SquareIndex(4, 5)] = '1';
                                   return b;
                                 }()));
  // The space before the words keeps typed text from being taken for a stored board.
  EXPECT_EQ(game.annotations[3], " 3  : Board = my words");
  EXPECT_EQ(game.annotations[4], " 4  :" + std::string(kAnnotationTextLimit, 'x'));
  EXPECT_EQ(game.moves[4], "") << "a game that goes on ends in an empty entry";
  EXPECT_EQ(game.annotationPointer, 5);
}

TEST(GameImport, AStartingPositionBecomesTheInitAnnotation) {
  // The position takes annotation 1, so the comment after the first half-move is the second one.
  // The moves also count from this position: move 30 of the PGN is stored as entry 1.
  const ImportedGame imported = Import(
      "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K2R w K - 0 30\"]\n\n30. O-O {castled} Kd7 *\n");
  ASSERT_TRUE(imported.ok) << imported.reason;
  const GameRecord& game = imported.game;
  ASSERT_EQ(game.annotationCount, 2);
  EXPECT_TRUE((StoredPositionOf(game.annotations[1], 1) == StoredPositionKind::Start));
  EXPECT_EQ(StoredBoard(game.annotations[1]), ParseFen("4k3/8/8/8/8/8/4P3/4K2R w").position->board);
  EXPECT_EQ(game.annotations[2], " 2  :castled");
  EXPECT_EQ(game.moves[1], "O-O");

  // The standard position needs none; SetUp "0" says the FEN does not count.
  for (const char* tags : {"[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]\n",
                           "[SetUp \"0\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K2R w K - 0 30\"]\n"}) {
    const ImportedGame plain = Import(std::string(tags) + "\n1. e4 *\n");
    ASSERT_TRUE(plain.ok) << plain.reason;
    EXPECT_EQ(plain.game.annotationCount, 0) << tags;
  }
}

// The knights go out and back, so every four half-moves bring the starting position again and a
// legal game of any length can be made.
std::string Shuffle(int halfMoves) {
  static const char* kMoves[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
  std::string text = "[Event \"x\"]\n\n";
  for (int i = 0; i < halfMoves; ++i) text += std::string(kMoves[i % 4]) + " ";
  return text + "*\n";
}

// Puts each comment before the first move, where each one needs an annotation of its own. With
// setUp the game starts from two bare kings, and that position needs one annotation more.
std::string Commented(int comments, bool setUp) {
  std::string text = setUp ? "[FEN \"4k3/8/8/8/8/8/8/4K3 w - - 0 1\"]\n\n" : "\n";
  for (int i = 0; i < comments; ++i) text += "{c} ";
  return text + (setUp ? "Kd2 *\n" : "e4 *\n");
}

TEST(GameImport, TheLimitsOfAGameFile) {
  // The entry that ends the game takes a place too: 199 half-moves fill all 200 entries.
  const ImportedGame longest = Import(Shuffle(199));
  ASSERT_TRUE(longest.ok) << longest.reason;
  EXPECT_EQ(longest.game.moveCount, 200);
  EXPECT_NO_THROW(FormatGameFile(longest.game));
  EXPECT_EQ(Import(Shuffle(200)).reason,
            "it has 200 half-moves, more than the 199 a game file holds");
  EXPECT_TRUE(Import(Commented(100, false)).ok);
  EXPECT_EQ(Import(Commented(101, false)).reason,
            "it has 101 comments, more than the 100 a game file holds");
  // The starting position counts against the same limit: 99 comments and the position make 100,
  // one more comment makes 101.
  EXPECT_TRUE(Import(Commented(99, true)).ok);
  EXPECT_EQ(Import(Commented(100, true)).reason,
            "it has 101 annotations with its starting position, more than the 100 a game file "
            "holds");
}

TEST(GameImport, RefusesWhatCannotBeStoredAsItIs) {
  const struct {
    std::string movetext;
    std::string reason;
    int line;
  } cases[] = {
      {"1. e4 e5 2. Nf3 Nf6 3. Nxe6 *", "move 3. Nxe6 is not a legal move", 3},
      {"1. e4 e5 2. Nf3 Nf6 3. Bc4 Bc5 4. Ke2 Ke7 5. Ke1 Ke8\n6. O-O *",
       "move 6. O-O is not a legal move", 4},
      {"1. e4 d6 2. e5 d5 3. exd6 *", "move 3. exd6 is not a legal move", 3},
      {"1. e4 Kf3 *", "move 1... Kf3 is not a legal move", 3},
      {"1. e4 hello *", "move 1... hello is not a legal move", 3},
  };
  for (const auto& c : cases) {
    const ImportedGame refused = Import("[Event \"x\"]\n\n" + c.movetext + "\n");
    EXPECT_FALSE(refused.ok) << c.movetext;
    EXPECT_EQ(refused.reason, c.reason);
    EXPECT_EQ(refused.line, c.line) << c.movetext;
  }
  // These three are refused for their tags, whatever the moves are.
  EXPECT_EQ(Import("[FEN \"4k3/8/8/8/8/8/8/4K3 b - - 0 1\"]\n\nKd7 *\n").reason,
            "the FEN tag has Black to move, and a game file starts with White's move");
  EXPECT_EQ(Import("[FEN \"4k3/8/8 w\"]\n\n*\n").reason,
            "the FEN tag is no position: the piece placement is not eight ranks of eight squares");
  EXPECT_EQ(Import("[Event]\n\n1. e4 *\n").reason, "the tag Event has no value");
}

TEST(GameImport, CommentTextAsAnAnnotationsText) {
  // A line break with the spaces around it becomes one space, as does a tab, and both ends are
  // trimmed. The two spaces inside the last line stay.
  EXPECT_EQ(AnnotationTextOfComment("  one \r\n   two\tthree\nfour  five  "),
            "one two three four  five");
  // A lone 0xE9 is not valid UTF-8 and is read as Latin-1, so both spellings give the same byte
  // 0x82. The euro sign is three bytes but one character, and gives one question mark.
  EXPECT_EQ(AnnotationTextOfComment("Caf\xC3\xA9"), "Caf\x82");  // UTF-8
  EXPECT_EQ(AnnotationTextOfComment("Caf\xE9"), "Caf\x82");      // Latin-1
  EXPECT_EQ(AnnotationTextOfComment("\xE2\x82\xAC"), "?");       // no code-page-437 form
}

}  // namespace
}  // namespace mdx
