// Edit > Document worked through with scripted keys on an in-memory file system: the stops,
// the copy byte for byte, the step's commands and what the game keeps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/session.h"
#include "import/edit_document.h"
#include "support/document_session.h"
#include "support/keyed_pc.h"
#include "ui/pc/error.h"

namespace mdx {
namespace {

constexpr char kInsert = '\x10';  // stands for the Insert key in the scripts below

struct DocRig : test::KeyedPc {
  explicit DocRig(const std::string& document, const std::string& name = "Document.DAT") {
    fs->replaceFile("/work/" + name, document);
    session.settings.displayMode = DisplayMode::Monochrome;
    session.settings.translation = "None";
    session.import.documentDirectory = "./";
  }
  // Enter for the picker, then the keys: "\r" Enter, "\x1b" Escape, kInsert Insert, other
  // characters typed.
  void run(const std::string& keys) {
    enter();
    for (char c : keys) {
      if (c == '\r') {
        enter();
      } else if (c == '\x1b') {
        escape();
      } else if (c == kInsert) {
        pc.keyboard().push({0, 82});
      } else {
        type(std::string(1, c));
      }
    }
    session.edit(pc);
  }
  // Read in pieces: a copy may be larger than any file read whole.
  std::string copy() {
    std::unique_ptr<FileReader> file = fs->openReader("/work/Document.EDT");
    std::string bytes(1 << 16, '\0'), out;
    while (const size_t n = file->read(bytes.data(), bytes.size())) out.append(bytes, 0, n);
    return out;
  }
  std::vector<std::string> moves() {
    std::vector<std::string> out;
    for (int i = 1; i <= session.ctx.game.moveCount; ++i) out.push_back(session.ctx.game.moves[i]);
    return out;
  }
  test::DocumentSession session;
};

using Moves = std::vector<std::string>;

TEST(EditDocument, EnterAtEveryStopCopiesTheDocumentAsItIs) {
  struct Case {
    std::string document;
    std::string keys;
    Moves moves;  // the game's entries, "Stop" where the document ended at the end
  };
  const std::vector<Case> cases = {
      // The document's last move has no ending character; EXIT then leaves the entry empty.
      {"1.e4 e5 2.Nf3", "\r\r\r", {"e4", "e5", "Nf3", "Stop"}},
      // Tabs, CR LF, LF and a lone CR end moves; the copy keeps each.
      {"1.e4\te5\r\n2.Nf3\rNc6\n", "\r\r\r\r", {"e4", "e5", "Nf3", "Nc6", "Stop"}},
      // A word without a digit is copied without a stop; the long one pauses (x y go on).
      {"Chess h3, a move.", "xy\r", {"h3", "Stop"}},
      // Numeric moves and descriptive captures stop too.
      {"1. 5254 5755 2. 4163", "\r\r\r", {"5254", "5755", "4163", "Stop"}},
      {"1. P-K4 P-Q4 2. PxP", "\r\r\r", {"P-K4", "P-Q4", "PxP", "Stop"}},
  };
  for (const Case& c : cases) {
    DocRig rig(c.document);
    rig.run(c.keys);
    EXPECT_EQ(rig.copy(), c.document) << c.document;
    EXPECT_EQ(rig.moves(), c.moves) << c.document;
  }
}

TEST(EditDocument, AUtf8DocumentKeepsItsOwnBytesButForAcceptedMoves) {
  // The mark and the em dash are copied as they are; the figurine knight is offered and
  // accepted as Nf3.
  DocRig rig(
      "\xEF\xBB\xBF"
      "1.e4 \xE2\x80\x94 e5 \xE2\x99\x98"
      "f3!");
  rig.run("\r\r\r");
  EXPECT_EQ(rig.copy(),
            "\xEF\xBB\xBF"
            "1.e4 \xE2\x80\x94 e5 Nf3!");
  EXPECT_EQ(rig.moves(), (Moves{"e4", "e5", "Nf3", "Stop"}));
}

TEST(EditDocument, BytesThatGiveNoCharacterAreStillCopied) {
  DocRig rig("\xE2\x99\x9F");  // a pawn figurine alone: no character to read
  rig.run("");
  EXPECT_EQ(rig.copy(), "\xE2\x99\x9F");
}

TEST(EditDocument, TheEchoEndsOneLineForEachLineEnd) {
  DocRig rig("a\r\nb\rc\n\td e4");
  rig.enter();
  EXPECT_THROW(rig.session.edit(rig.pc), InputExhausted);
  EXPECT_EQ(rig.text(20, 1, 53), "(Q)uit (N)ew (S)kip (M)emorize (R)estore (B)oard edit");
  EXPECT_EQ(rig.text(21, 1, 2), "a ");
  EXPECT_EQ(rig.text(22, 1, 2), "b ");
  EXPECT_EQ(rig.text(23, 1, 2), "c ");
  EXPECT_EQ(rig.text(24, 1, 6), "d e4  ");
  EXPECT_EQ(rig.text(3, 51, 4), "e4  ");  // the token over the marker
}

TEST(EditDocument, APromotionMarkBelongsToItsMove) {
  const std::string document = "1.e4 d5 2.exd5 c6 3.dxc6 Nf6 4.cxb7 Nc6 5.bxa8(Q) e5";
  DocRig rig(document);
  rig.run(std::string(10, '\r'));
  EXPECT_EQ(rig.copy(), document);
  ASSERT_GE(rig.moves().size(), 9u);
  EXPECT_EQ(rig.moves()[8], "bxa8(Q)");
}

TEST(EditDocument, EscapeSkipsADigitDropsAndATypedMoveReplaces) {
  // Escape copies h3 and goes on; "5" drops a4 uncopied; a typed d4 stands for e4 and takes
  // its ending character.
  DocRig rig("h3 a4 e4, e5 end");
  rig.run(
      "\x1b"
      "5"
      "d4\r"
      "\r");
  EXPECT_EQ(rig.copy(), "h3 d4, e5 end");
  EXPECT_EQ(rig.moves(), (Moves{"d4 ", "e5", "Stop"}));
}

TEST(EditDocument, NewGameStartsWithTheCurrentToken) {
  DocRig rig("h3 h4 e4");
  rig.run("\rN\r\rS\r");  // letters are completed with Enter; e4 for Black is refused
  EXPECT_EQ(rig.copy(), "h3 h4 e4");
  EXPECT_EQ(rig.moves(), (Moves{"h4", "Stop"}));
}

// B at a stop runs the board editor on the game's board; the document goes on from there.
TEST(EditDocument, BoardEditAtAStopChangesTheGamesBoard) {
  DocRig rig("e4 e5");
  rig.run("B\rKh5\rq\r\r");  // B, a White king put on h5, quit the editor, then e4 and e5
  EXPECT_EQ(rig.session.ctx.game.board[40], '6') << "the king put on h5 stays";
  EXPECT_EQ(rig.moves(), (Moves{"e4", "e5", "Stop"}));
}

TEST(EditDocument, RestoreTakesBackThePositionAndDropsTheLineAfterIt) {
  DocRig rig("e4 e5 Nf3 Nc6 d4 end");
  // Memorize as board 3 at Nf3 (ply 3), then two moves, then Restore 3 at d4.
  rig.run("\r\rM\r3\r\r\rR\r3\r\r");
  EXPECT_EQ(rig.moves(), (Moves{"e4", "e5", "d4", "Stop"}));
  EXPECT_EQ(rig.session.ctx.game.ply, 4);
  EXPECT_EQ(rig.session.ctx.game.board[28], '1');  // a White pawn on d4
  EXPECT_EQ(rig.session.ctx.game.board[7], '3');   // the knight back on g1
}

// A slot memorized on a line that a later restore dropped stands on moves the game no longer
// holds: restoring it would leave empty entries before the ply, so it is refused.
TEST(EditDocument, RestoreOfABoardPastTheGamesMovesIsRefused) {
  DocRig rig("e4 e5 Nf3 Nc6 Bb5 a6 Ba4 end");
  // Board 1 at e5 (ply 2), board 2 at a6 (ply 6); at Ba4 restore 1, then 2.
  EXPECT_THROW(rig.run("\rM\r1\r\r\r\r\rM\r2\r\rR\r1\rR\r2\r"), InputExhausted);
  EXPECT_EQ(rig.text(20, 1, 31), "Board not on the game's moves! ");
  const GameRecord& game = rig.session.ctx.game;
  EXPECT_EQ(game.ply, 2);
  EXPECT_EQ(game.moves[1], "e4");
  for (int i = 2; i <= kMoveCapacity; ++i) EXPECT_EQ(game.moves[i], "") << i;
}

TEST(EditDocument, RestoreOfAnUnusedSlotIsRefused) {
  DocRig rig("e4 e5");
  rig.enter();
  rig.type("R");
  rig.enter();
  rig.type("7");
  rig.enter();
  EXPECT_THROW(rig.session.edit(rig.pc), InputExhausted);
  EXPECT_EQ(rig.text(20, 1, 22), "Illegal board number! ");
}

TEST(EditDocument, OnlyQAndEscapeQuitThePause) {
  struct Case {
    std::string keys;  // the key that pauses, the answer, then what a stop gets
    bool quits;
  };
  for (const Case& c : std::vector<Case>{{"xq", true},
                                         {"xQ", true},
                                         {"x\x1b", true},
                                         {"xS\r", false},
                                         {"xY\r", false},
                                         {"x1\r", false}}) {
    DocRig rig("Chessboards e4");
    rig.run(c.keys);
    EXPECT_EQ(rig.copy(), c.quits ? "Chessboards " : "Chessboards e4") << c.keys;
    EXPECT_EQ(rig.moves(), c.quits ? Moves{"Stop"} : (Moves{"e4", "Stop"})) << c.keys;
  }
}

TEST(EditDocument, QuitLeavesTheEntryEmpty) {
  DocRig rig("e4 e5");
  rig.run("\rQ\r");
  EXPECT_EQ(rig.moves(), (Moves{"e4", "Stop"}));
  EXPECT_EQ(rig.copy(), "e4 ");
}

TEST(EditDocument, InsertedMovesGoBeforeTheToken) {
  DocRig rig("e4 Nf3");
  // At e4 Insert, type h3 (inserted), then Insert again takes e4 back... for Black it is
  // refused, so skip; the copy has the inserted move with a blank.
  rig.run("\r" + std::string(1, kInsert) + "a6\r" + std::string(1, kInsert) + "\r");
  EXPECT_EQ(rig.moves(), (Moves{"e4", "a6 ", "Nf3", "Stop"}));
  EXPECT_EQ(rig.copy(), "e4 a6 Nf3");
}

TEST(EditDocument, NothingHappensUntilBothFilesAreOpen) {
  struct Case {
    std::string name;  // the document on disk
    std::string keys;  // for the picker
  };
  for (const Case& c : std::vector<Case>{{"Other.DAT", "\x1b"}, {"Document.EDT", "\r"}}) {
    DocRig rig("e4", c.name);
    rig.session.import.documentName = "Document";
    rig.session.import.documentExtension = c.name.ends_with("EDT") ? "EDT" : "DAT";
    rig.session.ctx.game.moves[1] = "d4";
    rig.session.ctx.game.moveCount = 1;
    rig.session.ctx.gameName = "MINE";
    for (char k : c.keys)
      rig.pc.keyboard().push({static_cast<uint8_t>(k), static_cast<uint8_t>(k == '\r' ? 28 : 1)});
    rig.type("x");  // the notice's key
    rig.session.edit(rig.pc);
    EXPECT_EQ(rig.session.ctx.gameName, "MINE") << c.name;
    EXPECT_EQ(rig.session.ctx.game.moves[1], "d4") << c.name;
    EXPECT_EQ(rig.fs->readFile("/work/" + c.name), "e4") << c.name;
  }
  // A missing document: the open fails before the game is emptied.
  DocRig rig("e4", "Other.DAT");
  rig.session.ctx.gameName = "MINE";
  rig.enter();
  EXPECT_THROW(rig.session.edit(rig.pc), PcError);
  EXPECT_EQ(rig.session.ctx.gameName, "MINE");
}

// A document larger than any file the program reads whole is read as the extraction goes:
// its moves stop as in a short one and the copy is the document byte for byte, a character
// cut by the reader's blocks included.
TEST(EditDocument, ADocumentOfAnySizeIsReadAsItGoes) {
  std::string document(65535, ' ');
  document += "\xE2\x80\x94 ";
  while (document.size() <= (size_t{9} << 20)) document += "The cat is on a mat.\r\n";
  document += "1.e4 e5";
  DocRig rig(document);
  rig.run("\r\r");
  EXPECT_EQ(rig.moves(), (Moves{"e4", "e5", "Stop"}));
  EXPECT_TRUE(rig.copy() == document) << "the copy differs";
}

}  // namespace
}  // namespace mdx
