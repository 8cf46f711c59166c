#include "boarddb/board_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/board_drawing.h"
#include "game/annotation.h"
#include "support/recording_pc.h"
#include "ui/pc/error.h"

namespace mdx {
namespace {

// A game file: headings, the four counters, the annotations given, one move and the board
// (the start position; the query never reads that far).
std::string GameBytes(const std::vector<std::string>& annotations) {
  std::string out = "Club\r\n1989\r\nSmith\r\n\r\nOpening\r\nWhite\r\n?\r\n\r\nOwner\r\n";
  out += " " + std::to_string(annotations.size()) + " \r\n 1 \r\n 1 \r\n 1 \r\n";
  for (const std::string& a : annotations) out += a + "\r\n";
  out += "Stop\r\n";
  for (char c : BoardToString(StartPositionBoard())) out += std::string(1, c) + "\r\n";
  return out;
}

Board TwoKings() {
  Board board;
  board[5] = '6';
  board[61] = '<';
  return board;
}

const std::string kStart = BoardToString(StartPositionBoard());

class BoardQueryTest : public ::testing::Test {
 protected:
  BoardQueryTest() {
    session.settings.displayMode = DisplayMode::Monochrome;
    session.settings.gameDirectory = "./";
    session.mouseFlag = 2;
    session.ctx.gameName = "GAME";
    session.boardDb = {"games/", "????????", "GAM"};
    session.ctx.game.board = TwoKings();  // the board on entry
  }

  // Runs the query over the files given (name, bytes) in games/; the outcome when it
  // ended, and ended false when it was still waiting as the script ran out.
  void run(const std::string& script,
           const std::vector<std::pair<std::string, std::string>>& files) {
    t = std::make_unique<test::RecordingPc>(script);
    RedrawBoard(t->pc, session.settings, session.ctx.game.board, 0);
    t->fs->addDirectory("/work/games");
    for (const auto& [name, bytes] : files) t->fs->replaceFile("/work/games/" + name, bytes);
    ended = false;
    chosen.reset();
    try {
      chosen = BoardDatabaseQuery(Ui{t->pc, session.mouseFlag}, session.ctx, session.settings,
                                  session.boardDb);
      ended = true;
    } catch (const InputExhausted&) {
    }
  }
  // The screen as the query showed it while it waited last (a run that ran out of keys
  // puts the board back on its way out, after that).
  const TextScreen& shown() const { return t->backend.lastScreen(); }
  std::string row(int r) const { return shown().rowText(r); }
  // The letters of the text board, a1 to h8, as shown at the last wait or as it is now.
  static std::string DrawnBoard(const TextScreen& screen) {
    std::string letters;
    for (int i = 1; i <= 64; ++i) {
      const SquareCell cell = TextSquareCell(RankOf(i), FileOf(i), 0);
      letters += screen.text(cell.row, cell.col, 1);
    }
    return letters;
  }
  std::string drawnBoard() const { return DrawnBoard(shown()); }
  std::string drawnNow() const { return DrawnBoard(t->pc.screen()); }
  static std::string Letters(const Board& board) {
    std::string letters;
    for (int i = 1; i <= 64; ++i) letters += PieceLetter(board[i]);
    return letters;
  }
  static std::string Trimmed(const std::string& text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  // What the query works on: the settings, the game in memory and the remembered search.
  struct {
    Settings settings;
    int mouseFlag = 0;
    GameContext ctx;
    BoardDbMemory boardDb;
  } session;
  std::unique_ptr<test::RecordingPc> t;
  bool ended = false;
  std::optional<ChosenGame> chosen;
};

const std::string kNoMore = "No more files that match search criteria!";

TEST_F(BoardQueryTest, TheMenuShowsTheSearch) {
  run("", {});
  EXPECT_EQ(Trimmed(row(20)), "Board Database Query Routine: games/????????.GAM");
  const std::string bar = "\xAEQuit\xAF     Browse    Find      Edit board";
  EXPECT_EQ(row(24).substr(1, bar.size()), bar);
  run("B", {});
  EXPECT_EQ(Trimmed(row(20)), "Board Database Query Routine: games/");
  EXPECT_EQ(Trimmed(row(21)), "Filename = ????????.GAM");
}

// Browse shows every file whose first annotation stores a board, in case-folded order of
// the names; files without annotations, with a comment first, or whose board stands in a
// later annotation are passed over.
TEST_F(BoardQueryTest, BrowseShowsEveryStoredBoardInDirectoryOrder) {
  const std::string twoKings = BoardToString(TwoKings());
  const std::vector<std::pair<std::string, std::string>> files = {
      {"A.GAM", GameBytes({})},
      {"C.GAM", GameBytes({" 1  :Board = " + kStart, " 1  :Opening position"})},
      {"b.gam", GameBytes({" 0  :Init  = " + twoKings})},
      {"D.GAM", GameBytes({" 1  :Nice game", " 2  :Board = " + kStart})},
      {"E.GAM", GameBytes({" 0  :Initiative was White's"})},
      {"F.GAM", GameBytes({" 1  :Boarding school game"})},
      {"G.GAM", GameBytes({" 7  :Board = " + twoKings + "extra"})},
      {"NOTES.TXT", GameBytes({" 1  :Board = " + kStart})},
  };
  struct Case {
    std::string script;
    std::string shown;  // row 20
    std::string board;  // the letters a1..h8 on the screen
  };
  const Case cases[] = {
      {"B<CR>", "games/b.gam", Letters(TwoKings())},
      {"B<CR>N", "games/C.GAM", Letters(StartPositionBoard())},
      {"B<CR>NN", "games/G.GAM", Letters(TwoKings())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    run(c.script, files);
    EXPECT_FALSE(ended);
    EXPECT_EQ(Trimmed(row(20)), c.shown);
    EXPECT_EQ(drawnBoard(), c.board);
    const std::string bar = " \xAEQuit\xAF     Next      Load";
    EXPECT_EQ(row(25).substr(0, bar.size()), bar);
  }
  run("B<CR>NNN", files);
  EXPECT_EQ(row(22).substr(19, kNoMore.size()), kNoMore);
  EXPECT_EQ(Trimmed(row(23).substr(19)), "Press any key or click a mouse button to continue");
  run("B<CR>NNN<CR>", files);
  EXPECT_EQ(Trimmed(row(20)), "Board Database Query Routine: games/????????.GAM");
}

// The description is the second annotation from character 6, printed as a paragraph; a
// game with one annotation has none.
TEST_F(BoardQueryTest, TheFoundBoardComesWithItsDescription) {
  const std::string words =
      "A queen ending from the club championship where White held the "
      "draw with precise king moves";
  run("B<CR>", {{"A.GAM", GameBytes({" 1  :Board = " + kStart, " 1  :" + words})}});
  EXPECT_EQ(Trimmed(row(21)),
            "A queen ending from the club championship where White held the draw with");
  EXPECT_EQ(Trimmed(row(22)), "precise king moves");
  run("B<CR>", {{"A.GAM", GameBytes({" 1  :Board = " + kStart})}});
  EXPECT_EQ(Trimmed(row(21)), "");
}

// Find looks for the board on entry, to the last character: a stored board with
// characters after it is shown by Browse only.
TEST_F(BoardQueryTest, FindIsExact) {
  const std::string twoKings = BoardToString(TwoKings());
  const std::vector<std::pair<std::string, std::string>> files = {
      {"A.GAM", GameBytes({" 1  :Board = " + twoKings + " "})},
      {"B.GAM", GameBytes({" 1  :Board = " + kStart})},
      {"C.GAM", GameBytes({" 1  :Board = " + twoKings.substr(0, 63)})},
      {"D.GAM", GameBytes({" 0  :Init  = " + twoKings})},
  };
  run("FS<CR>", files);
  EXPECT_EQ(Trimmed(row(20)), "games/D.GAM");
  run("FS<CR>N", files);
  EXPECT_EQ(row(22).substr(19, kNoMore.size()), kNoMore);
  run("B<CR>", files);
  EXPECT_EQ(Trimmed(row(20)), "games/A.GAM");
}

// Edit board sets the search position; the board in memory is put back when the query
// ends.
TEST_F(BoardQueryTest, EditBoardThenFind) {
  const std::vector<std::pair<std::string, std::string>> files = {
      {"A.GAM", GameBytes({" 0  :Init  = " + BoardToString(TwoKings())})},
      {"B.GAM", GameBytes({" 1  :Board = " + kStart})},
  };
  run("E<BS>q"
      "FS<CR>",
      files);  // Backspace alone changes nothing in the editor
  EXPECT_EQ(Trimmed(row(20)), "games/A.GAM");
  session.ctx.game.board = StartPositionBoard();
  run("EqFS<CR>", files);
  EXPECT_EQ(Trimmed(row(20)), "games/B.GAM");
  session.ctx.game.board = StartPositionBoard();
  run("ECKe1<CR>SKe8<CR>qFS<CR>", files);
  EXPECT_EQ(Trimmed(row(20)), "games/A.GAM");
  run("ECKe1<CR>SKe8<CR>qFS<CR>LQ", files);
  EXPECT_TRUE(ended);
  EXPECT_EQ(session.ctx.game.board, StartPositionBoard()) << "the board on entry is put back";
}

TEST_F(BoardQueryTest, QuitOnAShownBoardEndsTheSearchAndEmptiesTheName) {
  const std::vector<std::pair<std::string, std::string>> files = {
      {"A.GAM", GameBytes({" 1  :Board = " + kStart})},
      {"B.GAM", GameBytes({" 1  :Board = " + kStart})},
  };
  run("B<CR>Q", files);
  EXPECT_EQ(row(22).substr(19, kNoMore.size()), kNoMore);
  EXPECT_EQ(session.ctx.gameName, "");
  run("B<CR>Q<CR>Q", files);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(chosen);
  EXPECT_EQ(session.ctx.game.board, TwoKings());
  EXPECT_EQ(drawnNow(), Letters(TwoKings()));
}

// Escape matches no command: in the query menu it shows the menu again, on a shown board
// it goes on to the next file.
TEST_F(BoardQueryTest, EscapeInTheMenus) {
  const std::vector<std::pair<std::string, std::string>> files = {
      {"A.GAM", GameBytes({" 1  :Board = " + kStart})},
      {"B.GAM", GameBytes({" 1  :Board = " + kStart})},
  };
  run("<Esc>", files);
  EXPECT_EQ(Trimmed(row(20)), "Board Database Query Routine: games/????????.GAM");
  EXPECT_EQ(row(24).substr(1, 6), "\xAEQuit\xAF");
  run("B<CR><Esc>", files);
  EXPECT_EQ(Trimmed(row(20)), "games/B.GAM");
}

// Escape at the name (or at Find's question) searches nothing and changes nothing: the
// query menu comes back.
TEST_F(BoardQueryTest, EscapeAtTheNameCancelsTheSearch) {
  const std::vector<std::pair<std::string, std::string>> files = {
      {"A.GAM", GameBytes({" 1  :Board = " + kStart})}};
  for (const std::string keys : {"B<Esc>", "FS<Esc>", "FE<Esc>", "F<Esc>", "BX<Esc>"}) {
    SCOPED_TRACE(keys);
    run(keys, files);
    EXPECT_EQ(Trimmed(row(20)), "Board Database Query Routine: games/????????.GAM");
    EXPECT_EQ(session.boardDb.pattern, "????????");
    EXPECT_EQ(session.boardDb.extension, "GAM");
    EXPECT_EQ(session.ctx.gameName, "GAME");
  }
}

TEST_F(BoardQueryTest, LoadHandsBackTheFileFound) {
  const std::vector<std::pair<std::string, std::string>> files = {
      {"A.GAM", GameBytes({" 1  :Board = " + kStart})},
      {"Smith---.gam", GameBytes({" 1  :Board = " + kStart})},
  };
  run("B<CR>NL", files);
  ASSERT_TRUE(ended);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->directory, "games/");
  EXPECT_EQ(chosen->gameName, "Smith---");
  EXPECT_EQ(chosen->path, "games/Smith---.gam");
  EXPECT_EQ(session.boardDb.pattern, "Smith---");
  EXPECT_EQ(session.ctx.gameName, "GAME") << "the caller names the game once it is read";
  EXPECT_EQ(session.ctx.game.board, TwoKings());
  EXPECT_EQ(drawnNow(), Letters(TwoKings()));

  // A pattern with wildcards in the extension: the file found is the one handed back.
  session.boardDb = {"games/", "????????", "GAM"};
  run("B*.*<CR>NL", files);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->path, "games/Smith---.gam");
  EXPECT_EQ(session.boardDb.pattern, "Smith---");
  EXPECT_EQ(session.boardDb.extension, "*");
}

// A file that cannot be read as a game file stops the query with its error, and the board
// on entry is back in memory and on the screen first.
TEST_F(BoardQueryTest, AnUnreadableFileStopsTheQueryWithTheBoardPutBack) {
  const std::string truncated = GameBytes({}).substr(0, 40);
  const std::vector<std::pair<std::string, std::string>> files = {
      {"A.GAM", GameBytes({" 1  :Board = " + kStart})},
      {"B.GAM", truncated},
  };
  t.reset();
  try {
    run("B<CR>N", files);
    FAIL() << "the query went on";
  } catch (const PcError& e) {
    EXPECT_EQ(e.code(), 62);
  }
  EXPECT_EQ(DrawnBoard(t->backend.lastScreen()), Letters(StartPositionBoard()))
      << "A.GAM was shown";
  EXPECT_EQ(session.ctx.game.board, TwoKings());
  EXPECT_EQ(drawnNow(), Letters(TwoKings()));
}

// A stored board is the text to the line end, of any length: the board shown is its first
// 64 characters, a missing one or one that is no square code an empty square.
TEST_F(BoardQueryTest, AShortOrMalformedStoredBoardShowsEmptySquares) {
  // "x" stands on e1, where the board on entry has the White king.
  run("B<CR>", {{"A.GAM", GameBytes({" 1  :Board = 6???x<"})}});
  Board expected;
  expected[1] = '6';
  expected[6] = '<';
  EXPECT_EQ(drawnBoard(), Letters(expected));
  run("FS<CR>", {{"A.GAM", GameBytes({" 1  :Board = 6???x<"})}});
  EXPECT_EQ(row(22).substr(19, kNoMore.size()), kNoMore);
}

}  // namespace
}  // namespace mdx
