// eco.pgn's opening lines in each notation, marked up and converted, and worked through as
// documents with Enter at every stop: every move is taken and every final position equals
// pgn-extract's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/session.h"
#include "import/eco_texts.h"
#include "import/edit_document.h"
#include "import/marked_up_conversion.h"
#include "import/move_words.h"
#include "support/document_session.h"
#include "support/keyed_pc.h"

namespace mdx {
namespace {

using testing::EcoLine;
using testing::EcoTexts;

// The board of a FEN piece placement.
std::string BoardOfPlacement(const std::string& placement) {
  // The order of the letters is the numbering of the pieces: the index plus one goes to CodeOf, so
  // 'P' gives 1, 'K' gives 6 and 'n', at index 8, gives 9. Moving a letter would put other pieces
  // on the board.
  static const std::string kPieces = "PRNBQKprnbqk";
  Board board;
  int rank = 8, file = 1;
  for (char c : placement) {
    if (c == '/') {
      --rank;
      file = 1;
    } else if (c >= '1' && c <= '8') {
      // A digit is a run of empty squares, so only the file moves on: in "4P3" the file goes from
      // 1 to 5, the pawn lands on the fifth file and the 3 takes the file to 9, where the next '/'
      // sets it back to 1.
      file += c - '0';
    } else if (const size_t at = kPieces.find(c); at != std::string::npos) {
      board[SquareIndex(rank, file++)] = CodeOf(static_cast<int>(at) + 1);
    }
  }
  return BoardToString(board);
}

class EcoImport : public ::testing::Test {
 protected:
  // Runs once for the suite, so both tests share one load of the lines. Without pgn-extract the
  // two pointers stay null, which SetUp turns into a skip and TearDownTestSuite may still delete.
  static void SetUpTestSuite() {
    if (!testing::PgnExtractAvailable()) return;
    eco_ = new std::vector<EcoLine>(testing::LoadEcoLines());
    texts_ = new std::vector<EcoTexts>(testing::EcoNotationTexts(*eco_));
  }
  static void TearDownTestSuite() {
    delete eco_;
    delete texts_;
    eco_ = nullptr;
    texts_ = nullptr;
  }
  void SetUp() override {
    if (eco_ == nullptr) GTEST_SKIP() << "pgn-extract is not installed";
    ASSERT_FALSE(eco_->empty());
  }
  static std::string FinalPosition(size_t line) {
    // The last placement is the position after the whole line, so a comparison with it is only
    // right once every half-move has been played.
    return BoardOfPlacement((*eco_)[line].placement.back());
  }
  static std::vector<EcoLine>* eco_;
  static std::vector<EcoTexts>* texts_;
};
std::vector<EcoLine>* EcoImport::eco_ = nullptr;
std::vector<EcoTexts>* EcoImport::texts_ = nullptr;

struct Collect : ConversionTarget {
  int game(int number, const ConverterRecord& record) override {
    games.push_back(record.moves);
    return number;
  }
  void note(const std::string& line) override { notes.push_back(line); }
  std::vector<std::vector<std::string>> games;
  std::vector<std::string> notes;
};

TEST_F(EcoImport, ConvertedLinesReplayToPgnExtractsPositions) {
  for (const EcoTexts& texts : *texts_) {
    std::string marked;
    // One BG/EG block for each line, in order, so that game g of the result can be compared with
    // line g of the texts.
    for (const auto& moves : texts.lines) marked += "BG\r\n" + testing::ScoreText(moves) + "EG\r\n";
    ConverterRecord record;
    Collect out;
    MarkedUpConversion conversion(record, 1, out);
    for (std::string_view line : SplitTextLines(marked)) conversion.line(line);
    conversion.finish();
    ASSERT_EQ(out.games.size(), texts.lines.size()) << texts.notation;
    int failures = 0;
    for (size_t g = 0; g < out.games.size() && failures < 5; ++g) {
      ASSERT_EQ(out.games[g], texts.lines[g]) << texts.notation << " line " << g + 1;
      Board board;
      SetStartPosition(board);
      bool ok = true;
      for (size_t i = 0; i < out.games[g].size() && ok; ++i) {
        // A copy, because ProcessMove takes the text by reference and may rewrite it, as
        // EcoNotationTexts uses it to.
        std::string text = out.games[g][i];
        const MoveState move = ProcessMove(board, text, static_cast<int>(i) + 1, kNone, nullptr);
        ok = move.ok();
        if (ok) ApplyMove(board, move);
      }
      if (!ok || BoardToString(board) != FinalPosition(g)) {
        ADD_FAILURE() << texts.notation << " line " << g + 1 << " does not replay";
        ++failures;
      }
    }
  }
}

TEST_F(EcoImport, DocumentsTakeEveryMoveWithEnter) {
  size_t halfMoves = 0;
  for (const EcoTexts& texts : *texts_) {
    int failures = 0;
    for (size_t g = 0; g < texts.lines.size() && failures < 5; ++g) {
      const std::string document = testing::ScoreText(texts.lines[g]);
      test::KeyedPc rig;
      rig.fs->replaceFile("/work/Document.DAT", document);
      test::DocumentSession session;
      session.settings.displayMode = DisplayMode::Monochrome;
      session.settings.translation = "None";
      session.import.documentDirectory = "./";
      for (size_t i = 0; i <= texts.lines[g].size(); ++i) rig.enter();  // the picker, each move
      session.edit(rig.pc);
      // The ply is that of the next half-move: after a line of 10 half-moves it must stand at 11.
      // A refused move would leave it lower.
      const bool taken = session.ctx.game.ply == static_cast<int>(texts.lines[g].size()) + 1;
      halfMoves += texts.lines[g].size();
      if (!taken || BoardToString(session.ctx.game.board) != FinalPosition(g) ||
          rig.fs->readFile("/work/Document.EDT") != document) {
        ADD_FAILURE() << texts.notation << " line " << g + 1 << ": " << document;
        ++failures;
      }
    }
  }
  // Keeps the test from passing on a short or empty list: each of the four notations must
  // contribute its share.
  EXPECT_GT(halfMoves, 4u * 20000u) << "eco.pgn holds about 20,000 half-moves";
}

}  // namespace
}  // namespace mdx
