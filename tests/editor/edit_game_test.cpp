#include "editor/edit_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/game_operations.h"
#include "ui/backend/headless/scripted_pc.h"
#include "ui/pc/error.h"

namespace mdx {
namespace {

// Twenty half-moves of a Ruy Lopez; entry 21 is "Stop".
constexpr std::array<const char*, 20> kRuyLopez = {"e4",  "e5",  "Nf3", "Nc6", "Bb5", "a6",  "Ba4",
                                                   "Nf6", "O-O", "Be7", "Re1", "b5",  "Bb3", "d6",
                                                   "c3",  "O-O", "h3",  "Nb8", "d4",  "Nbd7"};

class EditGameTest : public ::testing::Test {
 protected:
  EditGameTest() {
    settings_.displayMode = DisplayMode::Monochrome;
    settings_.translation = "None";
    ClearGame(s_.game, s_.editor);
  }
  ~EditGameTest() override { std::filesystem::remove(soundLog_); }

  void storeRuyLopez() {
    for (size_t i = 0; i < kRuyLopez.size(); ++i) s_.game.moves[i + 1] = kRuyLopez[i];
    s_.game.moves[21] = "Stop";
    s_.game.moveCount = 21;
  }

  // Runs the editor on a script; true when it ended, false when it was still waiting for
  // a reply as the script ran out.
  bool run(const std::string& script) {
    std::filesystem::remove(soundLog_);
    t_ = MakeScriptedPc(script, PcOptions{.soundLog = soundLog_});
    try {
      EditGame(Ui{t_->pc, kMouseFlag}, s_, settings_);
      return true;
    } catch (const InputExhausted&) {
      return false;
    }
  }
  std::string text(int r, int c, int n) const { return t_->text(r, c, n); }
  // The sounds of the last run, one line each.
  std::string sounds() const {
    std::ifstream in(soundLog_);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  // The piece letter shown in the text board for a square such as "e4" (White at the
  // bottom).
  std::string shown(const char* square) const {
    const int file = square[0] - 'a' + 1, rank = square[1] - '0';
    return text(18 - 2 * rank, 4 * file - 1, 1);
  }
  SquareCode at(const char* square) const {
    return s_.game.board.at(square[1] - '0', square[0] - 'a' + 1);
  }
  GameRecord& game() { return s_.game; }

  static constexpr int kMouseFlag = 2;
  GameContext s_;
  Settings settings_;
  std::unique_ptr<ScriptedPc> t_;
  // One log for each test process: CTest runs the tests of this file side by side.
  std::string soundLog_ =
      ::testing::TempDir() + "editor_sounds_" + std::to_string(getpid()) + ".log";
};

TEST_F(EditGameTest, TypedMoveIsPlayedAndBlacksEntryIsMarked) {
  EXPECT_FALSE(run("e4<CR>"));
  EXPECT_EQ(game().ply, 2);
  EXPECT_EQ(game().moveCount, 2);
  EXPECT_EQ(game().moves[1], "e4");
  EXPECT_EQ(at("e4"), '1');
  EXPECT_EQ(at("e2"), kEmpty);
  EXPECT_EQ(shown("e4"), "P");
  EXPECT_EQ(shown("e2"), " ");
  EXPECT_EQ(text(3, 47, 6), " 1) e4");
  EXPECT_EQ(text(3, 65, 1), "?");  // Black's entry shares White's line
}

TEST_F(EditGameTest, ResultCommandsFollowTheOwnersColour) {
  struct Case {
    std::string ownerColour;
    std::string script;
    std::string result;
  };
  const Case cases[] = {
      {"White", "resign<CR>", "Loss"},    {"Black", "resign<CR>", "Win"},
      {"White", "e4<CR>mate<CR>", "Win"}, {"Black", "e4<CR>time<CR>", "Loss"},
      {"White", "forfeit<CR>", "Loss"},   {"Black", "1-0<CR>", "Loss"},
      {"Black", "e4<CR>0-1<CR>", "Win"},  {"White", "0-1<CR>", "Loss"},
      {"White", "1-0<CR>", "Win"},        {"", "resign<CR>", "?"},
      {"Black", "draw<CR>", "Draw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ownerColour + " " + c.script);
    ClearGame(s_.game, s_.editor);
    game().headings[6] = c.ownerColour;
    game().headings[7] = "?";
    EXPECT_TRUE(run(c.script));
    EXPECT_EQ(game().headings[7], c.result);
  }
  // The command stays in the entry as typed.
  ClearGame(s_.game, s_.editor);
  EXPECT_TRUE(run("resign<CR>"));
  EXPECT_EQ(game().moves[1], "resign");
}

TEST_F(EditGameTest, BlacksFifteenthMoveRepagesThePanel) {
  const char* shuffle[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
  std::string script;
  for (int i = 0; i < 30; ++i) script += std::string(shuffle[i % 4]) + "<CR>";
  EXPECT_FALSE(run(script));
  EXPECT_EQ(game().ply, 31);
  EXPECT_EQ(s_.editor.scoreRow, 12);
  EXPECT_EQ(text(3, 47, 7), " 7) Nf3");
  EXPECT_EQ(text(4, 47, 21), " 8) Ng1           Ng8");
  EXPECT_EQ(text(11, 46, 8), " 15) Nf3");
  EXPECT_EQ(text(11, 65, 3), "Nf6");
  EXPECT_EQ(text(12, 46, 6), " 16) ?");
}

TEST_F(EditGameTest, RefusedAndDiscardedReplies) {
  EXPECT_FALSE(run("Kf3<CR>"));
  EXPECT_EQ(game().moves[1], "Kf3~");
  EXPECT_EQ(game().ply, 1);
  EXPECT_EQ(text(3, 51, 5), "Kf3~ ");
  EXPECT_EQ(sounds(), "beep\n");

  ClearGame(s_.game, s_.editor);
  EXPECT_FALSE(run("<Left>"));  // an arrow key is stored as "@" and refused
  EXPECT_EQ(game().moves[1], "@~");

  ClearGame(s_.game, s_.editor);
  EXPECT_FALSE(run("-e4<CR>"));
  EXPECT_EQ(game().moves[1], "");
  EXPECT_EQ(text(3, 51, 2), "? ");
}

TEST_F(EditGameTest, QuitWritesStopOnlyAtTheEnd) {
  EXPECT_TRUE(run("e4<CR>q<CR>"));
  EXPECT_EQ(game().moves[2], "Stop");
  EXPECT_EQ(game().moveCount, 2);

  storeRuyLopez();
  ResetToInitialPosition(game(), s_.editor);
  EXPECT_TRUE(run("<CR><CR><C-q>"));  // Ctrl+Q in the middle of the game
  EXPECT_EQ(game().ply, 3);
  EXPECT_EQ(game().moves[3], "Nf3");
  EXPECT_EQ(game().moveCount, 21);
}

TEST_F(EditGameTest, EnterStepsThroughAStoredGameAndStopEndsIt) {
  storeRuyLopez();
  ResetToInitialPosition(game(), s_.editor);
  std::string script;
  for (int i = 0; i < 20; ++i) script += "<CR>";
  EXPECT_FALSE(run(script));
  EXPECT_EQ(game().ply, 21);
  EXPECT_EQ(at("d7"), '9');  // Nbd7
  EXPECT_EQ(at("g1"), '6');  // castled
  EXPECT_EQ(text(s_.editor.scoreRow, 51, 4), "Stop");
  EXPECT_TRUE(run("<CR>"));  // Enter on "Stop" ends the editor
}

TEST_F(EditGameTest, GotoReplaysWithDisplay) {
  storeRuyLopez();
  struct Case {
    std::string typed;
    int memorized;
    int ply;
  };
  const Case cases[] = {{"5", 0, 9}, {"50", 0, 21}, {"", 0, 1}, {"", 7, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ResetToInitialPosition(game(), s_.editor);
    s_.editor.memorizedPly = c.memorized;
    std::string script;
    for (int i = 0; i < 14; ++i) script += "<CR>";  // to ply 15
    EXPECT_FALSE(run(script + "g<CR>" + c.typed + "<CR>"));
    EXPECT_EQ(game().ply, c.ply);
    EXPECT_EQ(s_.editor.gotoTarget, 0);
  }
  // Replayed to move 5: the board after eight half-moves, shown with the stored texts.
  ResetToInitialPosition(game(), s_.editor);
  EXPECT_FALSE(run("<CR><CR><CR><CR><CR><CR><CR><CR><CR><CR><CR><CR><CR><CR>g<CR>5<CR>"));
  EXPECT_EQ(at("a4"), '4');
  EXPECT_EQ(at("f6"), '9');
  EXPECT_EQ(shown("a4"), "B");
  EXPECT_EQ(shown("b5"), " ");
  EXPECT_EQ(text(6, 47, 7), " 4) Ba4");
  EXPECT_EQ(text(7, 47, 5), " 5) O");  // the entry marker shows the stored text of ply 9
  // Reaching "Stop" by a goto leaves it in the marker.
  EXPECT_FALSE(run("g<CR>50<CR>"));
  EXPECT_EQ(text(s_.editor.scoreRow, 51, 4), "Stop");
}

TEST_F(EditGameTest, MemorizeThenGotoTheMemorizedMove) {
  storeRuyLopez();
  ResetToInitialPosition(game(), s_.editor);
  // Ply 8 is Black's move 4; the memorized ply is White's of that move.
  EXPECT_FALSE(run("<CR><CR><CR><CR><CR><CR><CR>m<CR>x<CR><CR><CR>g<CR><CR>"));
  EXPECT_EQ(s_.editor.memorizedPly, 7);
  EXPECT_EQ(game().ply, 7);
  EXPECT_EQ(at("b5"), '4');
}

TEST_F(EditGameTest, JumpReplaysSilentlyAndDrawsOnce) {
  storeRuyLopez();
  ResetToInitialPosition(game(), s_.editor);
  std::string script;
  for (int i = 0; i < 11; ++i) script += "<CR>";  // to ply 12
  EXPECT_FALSE(run(script + "j<CR>3<CR>"));
  EXPECT_EQ(game().ply, 5);
  EXPECT_EQ(s_.editor.scoreRow, 3);
  EXPECT_EQ(at("c6"), '9');
  EXPECT_EQ(shown("c6"), "N");
  EXPECT_EQ(shown("b5"), " ");  // the bishop of ply 5 is not there yet
  EXPECT_EQ(shown("a4"), " ");
  EXPECT_EQ(text(3, 47, 6), " 3) Bb");  // marker for move 3 on the fresh panel
  EXPECT_EQ(text(4, 46, 33), std::string(33, ' '));
  EXPECT_EQ(text(21, 3, 6), "(Q)uit");  // the legend is back
}

TEST_F(EditGameTest, InsertAndDeleteInTheLoop) {
  storeRuyLopez();
  game().moves[10] = "";
  game().moveCount = 9;
  ResetToInitialPosition(game(), s_.editor);
  EXPECT_FALSE(run("<CR><CR><CR><CR><Tab>"));  // Tab is INSERT
  EXPECT_EQ(game().ply, 5);
  EXPECT_EQ(game().moveCount, 10);
  EXPECT_EQ(game().moves[5], "");
  EXPECT_EQ(game().moves[6], "Bb5");
  EXPECT_EQ(game().moves[10], "O-O");
  EXPECT_FALSE(run("d<CR>"));
  EXPECT_EQ(game().moveCount, 9);
  EXPECT_EQ(game().moves[5], "Bb5");
  EXPECT_EQ(game().moves[9], "O-O");
  EXPECT_EQ(game().moves[10], "");
}

TEST_F(EditGameTest, DeleteAtTheStartKeepsOneEntry) {
  EXPECT_TRUE(run("d<CR>d<CR>q<CR>"));
  EXPECT_EQ(game().moveCount, 1);
  EXPECT_EQ(game().moves[1], "Stop");
}

TEST_F(EditGameTest, DeletesAtTheEndKeepThePlayedMoves) {
  // The first delete drops the empty entry at ply 3; the second has nothing to delete and
  // must not take Black's e5, which the board still shows.
  EXPECT_TRUE(run("e4<CR>e5<CR>d<CR>d<CR>q<CR>"));
  EXPECT_EQ(game().ply, 3);
  EXPECT_EQ(game().moveCount, 2);
  EXPECT_EQ(game().moves[2], "e5");
}

TEST_F(EditGameTest, TheTwoHundredthEntryTakesNoMove) {
  for (int i = 1; i < 199; ++i) game().moves[static_cast<size_t>(i)] = "x";
  game().ply = 199;
  game().moveCount = 199;
  // A move at ply 199 is the last one the game holds.
  EXPECT_FALSE(run("e4<CR>"));
  EXPECT_EQ(game().ply, 200);
  EXPECT_EQ(game().moveCount, 200);
  s_.editor.redisplayFlag = 1;
  EXPECT_FALSE(run("e5<CR>"));
  EXPECT_EQ(game().ply, 200);
  EXPECT_EQ(game().moves[200], "");
  EXPECT_EQ(text(20, 1, 45), "Move list is full Press any key or click a mo");
  EXPECT_EQ(sounds(), "beep\n");
  // After a key the legend is back and the entry is asked for again.
  s_.editor.redisplayFlag = 1;
  EXPECT_FALSE(run("e5<CR> "));
  EXPECT_EQ(text(20, 1, 19), "Notation = None    ");
  EXPECT_EQ(text(21, 3, 6), "(Q)uit");
  EXPECT_EQ(text(25, 23, 19), "(M)emorize position");
  // Neither can an entry be inserted; leaving marks the end.
  s_.editor.redisplayFlag = 1;
  EXPECT_TRUE(run("<Tab> q<CR>"));
  EXPECT_EQ(sounds(), "beep\n");
  EXPECT_EQ(game().moveCount, 200);
  EXPECT_EQ(game().moves[199], "e4");
  EXPECT_EQ(game().moves[200], "Stop");
}

TEST_F(EditGameTest, SwitchedNotationRewritesTheNextMove) {
  EXPECT_FALSE(run("s<CR><Up><CR>e4<CR>"));
  EXPECT_EQ(settings_.translation, "Long algebraic");
  EXPECT_EQ(game().moves[1], "e2e4");
  EXPECT_EQ(text(3, 47, 8), " 1) e2e4");
  EXPECT_EQ(text(20, 1, 28), "Notation = Long algebraic   ");
}

TEST_F(EditGameTest, TurnBoardTwiceGivesTheFirstOrientation) {
  EXPECT_FALSE(run("t<CR>"));
  EXPECT_EQ(s_.editor.boardTurned, 1);
  EXPECT_EQ(text(16, 31, 1), "R");  // a1 at the top right, h8 at the bottom left
  EXPECT_EQ(text(18, 1, 4), "  h ");
  EXPECT_FALSE(run("t<CR>"));
  EXPECT_EQ(s_.editor.boardTurned, 0);
  EXPECT_EQ(text(18, 1, 4), "  a ");
}

TEST_F(EditGameTest, StoredCommandWordsAreMovesDuringAReplay) {
  game().moves[1] = "e4";
  game().moves[2] = "pass";
  game().moves[3] = "Nf3";
  game().moveCount = 4;
  EXPECT_FALSE(run("g<CR>3<CR>"));
  EXPECT_EQ(game().ply, 2);  // the replay stopped at the refused entry
  EXPECT_EQ(game().moves[2], "pass~");
}

TEST_F(EditGameTest, MouseMoves) {
  // e4 on the text board is row 10, column 19; e2 row 14; the legend's Q at row 21, col 4.
  EXPECT_FALSE(run("<Click 14,19><Click 10,19>"));  // from e2, to e4
  EXPECT_EQ(game().moves[1], "e2e4");
  EXPECT_EQ(game().ply, 2);
  EXPECT_FALSE(run("<Click 8,19>"));  // an empty square: a move to it
  EXPECT_EQ(game().moves[2], "e5");
  EXPECT_EQ(game().ply, 3);
  EXPECT_TRUE(run("<Click 21,4>"));  // (Q)uit
  EXPECT_EQ(game().moves[3], "Stop");
}

TEST_F(EditGameTest, ClickRightOfTheBoardTakesTheStoredEntry) {
  storeRuyLopez();
  ResetToInitialPosition(game(), s_.editor);
  EXPECT_FALSE(run("<Click 5,43><CR>"));
  EXPECT_EQ(game().ply, 3);
}

TEST_F(EditGameTest, NewGameEmptiesTheGameButKeepsTheHeadings) {
  game().headings[1] = "Club";
  s_.gameName = "KASP----";
  EXPECT_FALSE(run("e4<CR>e5<CR>n<CR>"));
  EXPECT_EQ(game().ply, 1);
  EXPECT_EQ(game().moveCount, 1);
  EXPECT_EQ(game().moves[1], "");
  EXPECT_EQ(at("e4"), kEmpty);
  EXPECT_EQ(shown("e2"), "P");
  EXPECT_EQ(game().headings[1], "Club");
  EXPECT_EQ(s_.gameName, "");
}

TEST_F(EditGameTest, AppendListsTheMovesSoFar) {
  storeRuyLopez();
  ResetToInitialPosition(game(), s_.editor);
  EXPECT_FALSE(run("<CR><CR><CR><CR><CR><CR><CR><CR><CR>"));  // to ply 10
  s_.editor.redisplayFlag = 1;
  EXPECT_FALSE(run(""));
  EXPECT_EQ(text(7, 47, 7), " 5) O-O");
  EXPECT_EQ(text(7, 65, 3), "Be7");  // the stored text of Black's entry over the "?"
  EXPECT_EQ(s_.editor.scoreRow, 7);
}

// C prints the captured pieces and sends the job as it returns to the editor. The report's
// channel is its own: a castling right after it is drawn on the screen, and the printer
// gets the list alone.
TEST_F(EditGameTest, CapturedPiecesThenCastling) {
  t_ = MakeScriptedPc("e4<CR>e5<CR>Nf3<CR>Nc6<CR>Bc4<CR>Bc5<CR>C<CR>PO-O<CR>");
  t_->pc.channels().open(2, "SCRN:", OpenMode::Output);
  t_->pc.channels().open(3, "LPT1:", OpenMode::Output);
  EXPECT_THROW(EditGame(Ui{t_->pc, kMouseFlag}, s_, settings_), InputExhausted);
  EXPECT_EQ(t_->printed(), "Captured pieces!!\r\nWhite has captured " + std::string(20, ' ') +
                               "\r\nBlack has captured " + std::string(20, ' ') + "\r\n");
  EXPECT_EQ(game().ply, 8);
  EXPECT_EQ(at("g1"), '6');
  EXPECT_EQ(at("f1"), '2');
  EXPECT_EQ(shown("g1"), "K");
  EXPECT_EQ(shown("f1"), "R");
  EXPECT_EQ(shown("h1"), " ");
  EXPECT_EQ(shown("e1"), " ");
}

// To a file named after the game (here "_-------": no opponent, no date); the game's own
// file path stays. Escape at the destination prints nothing. Both end at the legend.
TEST_F(EditGameTest, CapturedPiecesToAFileOrCancelled) {
  for (const char* keys : {"C<CR>F<CR>", "<C-c><Esc>"}) {
    t_ = MakeScriptedPc(keys);
    t_->pc.channels().open(2, "SCRN:", OpenMode::Output);
    t_->pc.channels().open(3, "LPT1:", OpenMode::Output);
    s_.gameFilePath = "./GAME.GAM";
    EXPECT_THROW(EditGame(Ui{t_->pc, kMouseFlag}, s_, settings_), InputExhausted);
    EXPECT_EQ(s_.gameFilePath, "./GAME.GAM") << keys;
    EXPECT_EQ(t_->printed(), "") << keys;
    EXPECT_EQ(t_->fs().exists("/work/_-------.PRT"), keys == std::string("C<CR>F<CR>")) << keys;
    EXPECT_NE(t_->row(23).find("(C)aptured pieces"), std::string::npos) << keys;
  }
  EXPECT_EQ(t_->fs().exists("/work/--------.Escape"), false);
}

}  // namespace
}  // namespace mdx
