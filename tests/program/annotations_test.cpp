// Annotations in the game editor: written with A, shown at their ply with Q, D and E,
// passed silently by a jump, refused beyond 100, the board forms and the starting position,
// judged by the screen while the program waits and by the file File > Save writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/game_fixture.h"

namespace mdx::test {
namespace {

// The headings Edit > New leaves after Enter on every field.
std::string NewGameFile(const std::vector<std::string>& annotations,
                        const std::vector<std::string>& moves, int pointer, int ply,
                        const std::string& board = kStartBoard) {
  std::vector<std::string> lines = {"",      "999999", "Opponent", "", "Not defined",
                                    "White", "?",      "",         ""};
  for (int counter :
       {static_cast<int>(annotations.size()), static_cast<int>(moves.size()), pointer, ply})
    lines.push_back(" " + std::to_string(counter) + " ");
  lines.insert(lines.end(), annotations.begin(), annotations.end());
  lines.insert(lines.end(), moves.begin(), moves.end());
  for (char square : board) lines.push_back(std::string(1, square));
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

// Knights out and back: Nf3 Nf6 Ng1 Ng8 again and again, `plies` of them, then "Stop".
std::vector<std::string> KnightsGame(int plies) {
  static const char* kCycle[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
  std::vector<std::string> moves;
  for (int i = 0; i < plies; ++i) moves.emplace_back(kCycle[i % 4]);
  moves.emplace_back("Stop");
  return moves;
}

const std::string kQuitAndSave = "Q<CR>FS<CR>";

// The start position after 1. e4: e2 (square 13) empty, a White pawn on e4 (square 29).
const std::string kAfterE4 =
    kStartBoard.substr(0, 12) + "0" + kStartBoard.substr(13, 15) + "1" + kStartBoard.substr(29);

class Annotations : public ::testing::Test {
 protected:
  void SetUp() override { run.writeDefaultSettings(); }

  // Edit > Game and the keys on the game, written to ANNOTATE.GAM and opened at start-up
  // (its lines end in a line feed alone, so that a save is seen).
  void edit(const GameFileText& game, const std::string& keys) {
    run.writeFile("ANNOTATE.GAM", LineFeedsOnly(game.bytes()));
    run.run("EG" + keys, {"ANNOTATE.GAM"});
  }
  std::string saved(const std::string& name = "ANNOTATE.GAM") const {
    EXPECT_TRUE(run.exists(name)) << run.screenText();
    return run.readFile(name);
  }
  std::string row(int r) const { return run.row(r); }
  bool shows(int r, const std::string& text) const {
    return run.text(r, 1, static_cast<int>(text.size())) == text;
  }

  ProgramRun run;
};

TEST_F(Annotations, ANewAnnotationIsStoredAtItsPly) {
  run.run(NewGameKeys() + "A<CR>Opening trap<CR>" + kQuitAndSave);
  EXPECT_EQ(saved("Oppo9999.GAM"), NewGameFile({" 1  :Opening trap"}, {"Stop"}, 2, 1));

  // Ctrl+A and a click on the legend's A start it too; the editor waits in the message
  // area with the mark after the text.
  for (const char* start : {"<C-a>", "<Click 22,4>"}) {
    run.run(NewGameKeys() + start + "Opening trap");
    EXPECT_EQ(row(20).substr(0, 19), "Annotation Editor: ") << start << "\n" << run.screenText();
    EXPECT_EQ(row(21).substr(0, 14), "Opening trap_ ") << start;
  }
}

TEST_F(Annotations, TheBoardFormsStoreThePosition) {
  for (const char* word : {"b", "Brd", "BOARD", "bOaRd  "}) {
    run.run(NewGameKeys() + "e4<CR>A<CR>" + word + "<CR>" + kQuitAndSave);
    EXPECT_EQ(saved("Oppo9999.GAM"),
              NewGameFile({" 2  :Board = " + kAfterE4}, {"e4", "Stop"}, 2, 2, kAfterE4))
        << word;
  }
}

// Plies 9, 10 and 100 of a long game, reached with goto and Enter.
TEST_F(Annotations, PrefixesAtPlies9And10And100) {
  GameFileText game;
  game.moves = KnightsGame(120);
  edit(game,
       "G<CR>5<CR>A<CR>at nine<CR><CR>A<CR>at ten<CR>G<CR>50<CR><CR>A<CR>board<CR>" + kQuitAndSave);
  std::string board = kStartBoard;
  board[62] = '0';  // after 99 half-moves Black's knight stands on f6
  board[45] = '9';
  GameFileText expected = game;
  expected.annotations = {" 9  :at nine", " 10 :at ten", " 100:Board = " + board};
  expected.annotationPointer = 4;
  expected.ply = 100;
  expected.board = board;
  EXPECT_EQ(saved(), expected.bytes());
}

TEST_F(Annotations, ShownAtItsPlyWithQDAndE) {
  GameFileText game;
  game.moves = {"e4", "e5", "Stop"};
  game.annotations = {" 1  :Opening trap"};
  game.annotationPointer = 2;  // as a save at the first move leaves it
  const std::string original = game.bytes();

  edit(game, "");
  EXPECT_EQ(row(20).substr(0, 47), "Annotation Editor: <(Q)uit>  (D)elete  (E)dit  ");
  EXPECT_EQ(row(21).substr(0, 14), "Opening trap  ");

  edit(game, "q" + kQuitAndSave);
  EXPECT_EQ(saved(), original) << "Q goes on past it";
  edit(game, "<CR><CR>" + kQuitAndSave);
  GameFileText played = game;  // so does Enter, and the next Enter plays the move
  played.ply = 2;
  played.board = kAfterE4;
  EXPECT_EQ(saved(), played.bytes());

  edit(game, "D");
  EXPECT_EQ(row(25).substr(0, 44), " *** Delete this annotation? (Yes/<N>o) *** ");
  edit(game, "Dn");
  EXPECT_TRUE(shows(20, "Annotation Editor: <(Q)uit>")) << "shown again:\n" << run.screenText();
  EXPECT_TRUE(shows(21, "Opening trap"));
  EXPECT_TRUE(shows(25, std::string(80, ' ')));
  edit(game, "Dnq" + kQuitAndSave);
  EXPECT_EQ(saved(), original);
  edit(game, "Dy" + kQuitAndSave);
  GameFileText deleted = game;
  deleted.annotations.clear();
  deleted.annotationPointer = 1;
  EXPECT_EQ(saved(), deleted.bytes());

  edit(game, "E<End> and a pin<CR>" + kQuitAndSave);
  GameFileText edited = game;
  edited.annotations = {" 1  :Opening trap and a pin"};
  EXPECT_EQ(saved(), edited.bytes());
  edit(game, "E" + Repeat("<Del>", 8) + "<Insert>Bait <CR>" + kQuitAndSave);
  edited.annotations = {" 1  :Bait trap"};
  EXPECT_EQ(saved(), edited.bytes());
}

// E and Enter without a change leave every line as it was: a text, a board, a word longer
// than a row, a text longer than the rows below the editor's title. All four stand at ply
// 1 and are shown one after the other.
TEST_F(Annotations, EditedWithoutAChangeTheyStayAsTheyWere) {
  std::string longText;
  for (int i = 0; i < 90; ++i) longText += "word" + std::to_string(i) + " ";
  longText.pop_back();
  GameFileText game;
  game.moves = {"e4", "Stop"};
  game.annotations = {" 1  :Opening trap", " 1  :Board = " + kStartBoard,
                      " 1  :" + std::string(100, 'w') + " and after", " 1  :" + longText};
  game.annotationPointer = 5;
  edit(game, "E<CR>E<CR>E<CR>E<CR>" + kQuitAndSave);
  EXPECT_EQ(saved(), game.bytes());

  edit(game, "qqqE");  // the long text fills the rows below the title
  EXPECT_TRUE(shows(20, "Annotation Editor:" + std::string(48, ' ') + "(more follows)"));
  EXPECT_TRUE(shows(21, "_ord0 word1 word2")) << run.screenText();
  EXPECT_EQ(row(25).substr(0, 4), "word") << run.screenText();
}

// A text that fills the editor's five rows is shown on them as the editor laid it out,
// nothing printed over another; one that goes on past them says so on the title row.
TEST_F(Annotations, ShownOnTheRowsTheEditorGaveThem) {
  std::vector<std::string> words;  // nine letters each: eight words and their blanks a row
  for (int i = 0; i < 41; ++i) words.emplace_back(9, static_cast<char>('a' + i % 26));
  const auto joined = [&](size_t from, size_t count) {
    std::string text;
    for (size_t i = from; i < from + count; ++i) text += words[i] + " ";
    return text;
  };
  const std::string title = "Annotation Editor: <(Q)uit>  (D)elete  (E)dit";
  for (const size_t count : {40u, 41u}) {
    GameFileText game;
    game.moves = {"e4", "Stop"};
    std::string text = joined(0, count);
    text.pop_back();  // the blank after the last word
    game.annotations = {" 1  :" + text};
    game.annotationPointer = 2;
    edit(game, "");
    const std::string mark = count == 41 ? "(more follows)" : "";
    EXPECT_EQ(row(20), title + std::string(80 - title.size() - mark.size(), ' ') + mark);
    for (int r = 21; r <= 25; ++r)
      EXPECT_EQ(row(r), joined(static_cast<size_t>(r - 21) * 8, 8)) << count << " words, row " << r;
  }
}

TEST_F(Annotations, SeveralAtOnePlyAreShownInTurn) {
  GameFileText game;
  game.moves = RuyLopezGame(10);
  game.annotations = {" 3  :first at three", " 3  :second at three", " 4  :at four"};
  edit(game, "<CR><CR>");
  EXPECT_TRUE(shows(21, "first at three")) << run.screenText();
  edit(game, "<CR><CR>q");
  EXPECT_TRUE(shows(21, "second at three"));
  edit(game, "<CR><CR>qq<CR>");
  EXPECT_TRUE(shows(21, "at four"));
}

// A goto replays with display and waits at each annotation on the way, the one at its
// target included; a jump passes them without a word and the program waits at the move.
TEST_F(Annotations, AGotoShowsThemAndAJumpPassesThemSilently) {
  GameFileText game;
  game.moves = RuyLopezGame(10);
  game.annotations = {" 3  :on the way", " 5  :at the target"};
  edit(game, "G<CR>3<CR>");
  EXPECT_TRUE(shows(21, "on the way")) << run.screenText();
  edit(game, "G<CR>3<CR>q");
  EXPECT_TRUE(shows(21, "at the target")) << run.screenText();

  edit(game, "J<CR>3<CR>" + kQuitAndSave);
  GameFileText jumped = game;
  std::string board = kAfterE4;  // after 1. e4 e5 2. Nf3 Nc6
  board[52] = '0';               // e7
  board[36] = '7';               // e5
  board[6] = '0';                // g1
  board[21] = '3';               // f3
  board[57] = '0';               // b8
  board[42] = '9';               // c6
  jumped.annotationPointer = 3;
  jumped.ply = 5;
  jumped.board = board;
  EXPECT_EQ(saved(), jumped.bytes()) << "nothing waited: Q and the save came after the jump";
  edit(game, "J<CR>3<CR>");
  EXPECT_TRUE(shows(20, "Notation = English algebraic")) << run.screenText();
  EXPECT_EQ(run.screenText().find("Annotation"), std::string::npos);
}

TEST_F(Annotations, AHundredAreShownAndNoMoreCanBeAdded) {
  GameFileText game;
  game.moves = {"e4", "Stop"};
  for (int i = 1; i <= 100; ++i) game.annotations.push_back(" 1  :Note " + std::to_string(i));
  game.annotationPointer = 101;
  edit(game, Repeat("q", 99));
  EXPECT_TRUE(shows(21, "Note 100 ")) << run.screenText();
  edit(game, Repeat("q", 100) + "A<CR>");
  EXPECT_TRUE(shows(20, "Annotation Editor:Out of annotation space")) << run.screenText();
  EXPECT_TRUE(shows(21, "Press any key "));
  edit(game, Repeat("q", 100) + "A<CR>x" + kQuitAndSave);
  EXPECT_EQ(saved(), game.bytes()) << "nothing stored";
}

TEST_F(Annotations, AfterTheStartingPosition) {
  // Edit > Board (its editor left at once with q) stores the board in memory, the standard
  // position here, as annotation 1; Edit > Game then starts after it.
  run.run(NewGameKeys() + "Q<CR>EBqYGA<CR>From here<CR>" + kQuitAndSave);
  EXPECT_EQ(saved("Oppo9999.GAM"),
            NewGameFile({" 0  :Init  = " + kStartBoard, " 1  :From here"}, {"Stop"}, 3, 1));
}

// A first comment whose text begins with "Init" is a comment: shown at its ply, and the
// moves replay from the standard position.
TEST_F(Annotations, ACommentBeginningInitIsNoStartingPosition) {
  GameFileText game;
  game.moves = {"e4", "e5", "Stop"};
  game.annotations = {" 1  :Initiative for White"};
  edit(game, "");
  EXPECT_TRUE(shows(21, "Initiative for White")) << run.screenText();
  edit(game, "q<CR>");
  EXPECT_EQ(run.text(10, 19, 1), "P") << "e4 was played:\n" << run.screenText();
  EXPECT_EQ(ScoreRow(run, 3).substr(0, 8), "  1) e4 ");
}

// The counters a file brings are taken as they are; a new annotation still goes in between
// the starting position and the one after the last, and the file keeps all of them.
TEST_F(Annotations, ANewOneAfterCountersFromAFile) {
  const std::string init = " 0  :Init  = " + kStartBoard;
  struct Case {
    std::vector<std::string> annotations;
    int pointer;
    const char* keys;  // at Edit > Append
    std::vector<std::string> stored;
    int pointerAfter;
  } cases[] = {
      // The one stored at entry 1 is followed by the old one at the same ply, shown next.
      {{" 1  :old"}, 0, "A<CR>new<CR>q", {" 1  :new", " 1  :old"}, 3},
      {{" 1  :old"}, 50, "A<CR>new<CR>", {" 1  :old", " 1  :new"}, 3},
      {{init}, 1, "A<CR>new<CR>", {init, " 1  :new"}, 3},
      {{init, " 1  :old"}, 101, "A<CR>new<CR>", {init, " 1  :old", " 1  :new"}, 4},
  };
  for (const Case& c : cases) {
    GameFileText game;
    game.moves = {"e4", "Stop"};
    game.annotations = c.annotations;
    game.annotationPointer = c.pointer;
    run.writeFile("ANNOTATE.GAM", game.bytes());
    run.run(std::string("EA") + c.keys + kQuitAndSave, {"ANNOTATE.GAM"});
    GameFileText expected = game;
    expected.annotations = c.stored;
    expected.annotationPointer = c.pointerAfter;
    EXPECT_EQ(saved(), expected.bytes()) << "pointer " << c.pointer << "\n" << run.screenText();
  }
}

}  // namespace
}  // namespace mdx::test
