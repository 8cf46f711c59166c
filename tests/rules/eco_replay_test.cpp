// Replays every opening line of pgn-extract's eco.pgn through the rules and compares every
// notation with pgn-extract's own texts and positions.

#include <gtest/gtest.h>

#include <string>

#include "rules/board.h"
#include "rules/pgn_extract_data.h"  // tests/rules/
#include "rules/process_move.h"

namespace mdx {
namespace {

using testing::EcoLine;

// The board of a FEN piece placement.
Board BoardOfPlacement(const std::string& placement) {
  // The order is the code order: the index plus one is the number given to CodeOf, so 'P' gives 1,
  // 'K' 6, 'p' 7 and 'k' 12. Reordering the letters would put other pieces on the board.
  static const std::string kPieces = "PRNBQKprnbqk";
  Board board;
  int rank = 8, file = 1;
  for (char c : placement) {
    if (c == '/') {
      --rank;
      file = 1;
    } else if (c >= '1' && c <= '8') {
      // A digit only moves the file on, so the skipped squares keep what a new Board holds.
      file += c - '0';
    } else if (const size_t at = kPieces.find(c);
               at != std::string::npos && rank >= 1 && file <= 8) {
      // After eight squares file is 9, and further pieces are dropped until a '/' resets it, so a
      // malformed row cannot index off the board.
      board[SquareIndex(rank, file++)] = CodeOf(static_cast<int>(at) + 1);
    }
  }
  return board;
}

bool IsCastlingSan(const std::string& san) { return san.starts_with("O-O"); }

// pgn-extract's coordinate spellings mapped to ours: castling as the king's move stays in
// computer form but is "O-O" in long algebraic; a promotion letter becomes "(Q)".
std::string OurPromotion(std::string text) {
  // The digit before the last letter marks a promotion: "e7e8q" becomes "e7e8(Q)", while "e2e4"
  // ends in a digit and passes unchanged.
  if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.back())) && text.size() > 4 &&
      std::isdigit(static_cast<unsigned char>(text[text.size() - 2]))) {
    const char piece = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
    text.pop_back();
    if (text.back() == '=') text.pop_back();
    text += std::string{'(', piece, ')'};
  }
  return text;
}
std::string OurLongAlgebraic(const std::string& elalg, const std::string& san) {
  // "O-O-O" also starts with "O-O", so the longer form is tested first. Returning the bare form
  // drops a check mark after it.
  if (IsCastlingSan(san)) return san.starts_with("O-O-O") ? "O-O-O" : "O-O";
  return OurPromotion(elalg);
}
// SAN without capture and check marks, with "=Q" written "(Q)".
std::string OurEnglishAlgebraic(const std::string& san) {
  // "exd8=Q+" becomes "ed8(Q)": the x and + are skipped, and the = takes the Q with it, so the
  // extra ++i keeps the letter from being copied twice.
  std::string out;
  for (size_t i = 0; i < san.size(); ++i) {
    const char c = san[i];
    if (c == 'x' || c == '+' || c == '#') continue;
    if (c == '=' && i + 1 < san.size()) {
      out += std::string{'(', san[i + 1], ')'};
      ++i;
      continue;
    }
    out += c;
  }
  return out;
}

class EcoReplay : public ::testing::Test {
 protected:
  // The lines are loaded once for the suite, which owns them until teardown. A null pointer means
  // pgn-extract is absent and skips the test; an empty list means its output was unreadable and
  // fails it.
  static void SetUpTestSuite() {
    if (testing::PgnExtractAvailable()) lines_ = new std::vector<EcoLine>(testing::LoadEcoLines());
  }
  static void TearDownTestSuite() {
    delete lines_;
    lines_ = nullptr;
  }
  void SetUp() override {
    if (lines_ == nullptr)
      GTEST_SKIP() << "pgn-extract is not installed (" << testing::kPgnExtract << ")";
    ASSERT_FALSE(lines_->empty()) << "pgn-extract ran but its output could not be read";
  }
  static std::vector<EcoLine>* lines_;
};
std::vector<EcoLine>* EcoReplay::lines_ = nullptr;

// Processes text on a copy of before under translation; applies it when accepted.
struct Played {
  // Starts as the typed text; ProcessMove rewrites it in place into the notation asked for.
  std::string stored;
  bool ok = false;
  Board after;
};
Played Play(const Board& before, const std::string& text, int ply, std::string_view translation) {
  Played played{text, false, before};
  const MoveState move = ProcessMove(played.after, played.stored, ply, translation, nullptr);
  played.ok = move.ok();
  if (played.ok) ApplyMove(played.after, move);
  return played;
}

TEST_F(EcoReplay, EveryHalfMoveInEveryNotationMatchesPgnExtract) {
  int failures = 0, halfMoves = 0;
  for (size_t g = 0; g < lines_->size() && failures < 20; ++g) {
    const EcoLine& line = (*lines_)[g];
    Board board;
    SetStartPosition(board);
    // The other lists of the line are read at the same index, so each must be at least as long as
    // san.
    for (size_t i = 0; i < line.san.size(); ++i) {
      const int ply = static_cast<int>(i) + 1;
      const std::string& san = line.san[i];
      const std::string where = "line " + std::to_string(g + 1) + " (" + line.san[0] +
                                " ...), ply " + std::to_string(ply) + " " + san;
      std::vector<std::string> faults;
      // The move played without translation is the reference: the other notations must reach its
      // board.
      const Played none = Play(board, san, ply, kNone);
      if (!none.ok) faults.push_back("refused");
      if (none.stored != san) faults.push_back("stored as " + none.stored + " under None");
      const auto expect = [&](const Played& p, const std::string& wanted, const char* name) {
        if (p.stored != wanted)
          faults.push_back(std::string(name) + " gave " + p.stored + ", want " + wanted);
        if (!p.ok || !(p.after == none.after))
          faults.push_back(std::string(name) + " played another move");
      };
      expect(Play(board, san, ply, kComputerAlgebraic), OurPromotion(line.lalg[i]),
             "Computer algebraic");
      expect(Play(board, san, ply, kLongAlgebraic), OurLongAlgebraic(line.elalg[i], san),
             "Long algebraic");
      // This one starts from the coordinate text, so the rules must find the short form
      // themselves, as "g1f3" to "Nf3".
      expect(Play(board, line.lalg[i], ply, kEnglishAlgebraic), OurEnglishAlgebraic(san),
             "English algebraic");
      // These two have no pgn-extract text to compare with, so their stored text is played again
      // without translation and must give the same board and stay unchanged.
      for (std::string_view notation : {kEnglishDescriptive, kInternationalNumeric}) {
        const Played translated = Play(board, san, ply, notation);
        const Played back = Play(board, translated.stored, ply, kNone);
        if (!translated.ok || !back.ok || !(back.after == none.after) ||
            back.stored != translated.stored)
          faults.push_back(std::string(notation) + " text " + translated.stored +
                           " does not play back");
      }
      // Ties the reference board to pgn-extract's own position; without it, all notations could
      // agree on a wrong move.
      if (!(none.after == BoardOfPlacement(line.placement[i])))
        faults.push_back("position " + BoardToString(none.after) + " differs from " +
                         line.placement[i]);
      ++halfMoves;
      if (!faults.empty()) {
        std::string all;
        for (const auto& f : faults) all += "\n  " + f;
        ADD_FAILURE() << where << all;
        ++failures;
        // Later plies would start from a doubtful board, so the rest of this line is dropped and
        // the next begins afresh.
        break;
      }
      board = none.after;
    }
  }
  EXPECT_EQ(failures, 0);
  // Keeps the test from passing when only few lines were loaded.
  EXPECT_GT(halfMoves, 20000) << "eco.pgn should hold about 20,000 half-moves";
}

}  // namespace
}  // namespace mdx
