// Recognising the notation of an entry and rewriting it into the translation notation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/notation_output.h"
#include "rules/position.h"
#include "rules/process_move.h"

namespace mdx {
namespace {

using testing::Position;
using testing::StartPosition;

// A marker that is no piece list. Both test bodies compare against it first and call
// StartPosition(), so the text never reaches Position().
constexpr std::string_view kStart = "start";

struct Case {
  std::string_view position;  // pieces, or "start"
  // Odd for White, even for Black. It selects who moves and also the side from which descriptive
  // ranks are counted: e7e5 at ply 2 is stored as P-K4.
  int ply;
  std::string typed;
  std::string_view translation;
  std::string stored;  // the entry afterwards
  // Checked apart from the stored text, since one does not imply the other: e5 at ply 1 from the
  // start is refused, yet its entry becomes e2e5.
  bool ok;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Case. Without it a failing case would be reported as a dump of bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.position << " / ply " << c.ply << " / \"" << c.typed << "\" under " << c.translation;
}

class Translation : public ::testing::TestWithParam<Case> {};

// ProcessMove rewrites the string it is given, so the typed text is copied into entry and that
// copy is compared afterwards. ApplyMove is not called: only the verdict and the text are under
// test here, and the null view means nothing is drawn.
TEST_P(Translation, StoresTheEntryInTheTranslationNotation) {
  const Case& c = GetParam();
  Board board = c.position == kStart ? StartPosition() : Position(c.position);
  std::string entry = c.typed;
  const MoveState move = ProcessMove(board, entry, c.ply, c.translation, nullptr);
  // An EXPECT rather than an ASSERT, so that the stored text is still compared when the verdict is
  // wrong.
  EXPECT_EQ(move.ok(), c.ok);
  EXPECT_EQ(entry, c.stored);
}

// Both knights reach d2, so Nd2 alone would be ambiguous and the shortest text for b1d2 has to
// carry the file: Nbd2.
constexpr std::string_view kTwoKnights = "Nb1 Nf3 Ke1 ke8";
// Kings and rooks of both sides stand at home with nothing between them, so one position serves
// White's castling at ply 1 and Black's at ply 2.
constexpr std::string_view kCastlings = "Ke1 Ra1 Rh1 ke8 ra8 rh8";
// The pawn is one step from an empty e8 and both kings are out of its way. In digits that step is
// 5758: file 5, rank 7 to file 5, rank 8.
constexpr std::string_view kPromotion = "Pe7 Ka1 kh1";

// Numeric squares are file then rank, so g1f3 is 7163. English algebraic adds only what separates
// the pieces: rooks on a1 and e1 need the file (Rac1), rooks on a1 and a5 share a file and need
// the rank (R1a3). With queens on h4, e4 and h1, the file h is shared with h1 and the rank 4 with
// e4, so the whole square is written: Qh4e1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Translation,
    ::testing::Values(
        // Under "None" (and an unknown name) every entry keeps its typed text.
        Case{kStart, 1, "e4", kNone, "e4", true}, Case{kStart, 1, "Ng1-f3", kNone, "Ng1-f3", true},
        Case{kStart, 1, "7163", kNone, "7163", true},
        Case{kStart, 1, "N-KB3", kNone, "N-KB3", true},
        Case{kStart, 1, "g1f3", "Klingon", "g1f3", true},
        // Long algebraic.
        Case{kStart, 1, "e4", kLongAlgebraic, "e2e4", true},
        Case{kStart, 1, "Nf3", kLongAlgebraic, "Ng1f3", true},
        Case{kStart, 1, "g1f3", kLongAlgebraic, "Ng1f3", true},
        Case{kStart, 1, "P-K4", kLongAlgebraic, "e2e4", true},
        Case{kCastlings, 1, "O-O", kLongAlgebraic, "O-O", true},
        Case{kPromotion, 1, "e7e8(Q)", kLongAlgebraic, "e7e8(Q)", true},
        Case{kPromotion, 1, "5758(Q)", kLongAlgebraic, "e7e8(Q)", true},
        Case{kPromotion, 1, "e8=Q", kLongAlgebraic, "e7e8(Q)", true},
        // Computer algebraic and international numeric: castling as the king's move.
        Case{kCastlings, 1, "O-O", kComputerAlgebraic, "e1g1", true},
        Case{kCastlings, 2, "O-O-O", kComputerAlgebraic, "e8c8", true},
        Case{kCastlings, 1, "O-O", kInternationalNumeric, "5171", true},
        Case{kCastlings, 2, "O-O-O", kInternationalNumeric, "5838", true},
        Case{kStart, 1, "Ng1f3", kComputerAlgebraic, "g1f3", true},
        Case{kStart, 1, "N-KB3", kInternationalNumeric, "7163", true},
        Case{kPromotion, 1, "e8(Q)", kInternationalNumeric, "5758(Q)", true},
        Case{kPromotion, 1, "5758(Q)", kInternationalNumeric, "5758(Q)", true},
        // The correspondence form: a fifth digit names the piece a pawn becomes.
        Case{kPromotion, 1, "57581", kNone, "57581", true},
        Case{kPromotion, 1, "57581", kInternationalNumeric, "57581", true},
        Case{kPromotion, 1, "57582", kLongAlgebraic, "e7e8(R)", true},
        Case{kPromotion, 1, "57583", kEnglishAlgebraic, "e8(B)", true},
        Case{kPromotion, 1, "57584", kEnglishDescriptive, "P-K8(N)", true},
        Case{"pb2 Ka8 kh8", 2, "22211", kLongAlgebraic, "b2b1(Q)", true},
        Case{kPromotion, 1, "57585", kNone, "57585", false},
        Case{kPromotion, 1, "5758", kNone, "5758", false},
        // English algebraic: the shortest text that moves the named piece.
        Case{kStart, 1, "g1f3", kEnglishAlgebraic, "Nf3", true},
        Case{kStart, 1, "5254", kEnglishAlgebraic, "e4", true},
        Case{kStart, 1, "P-K4", kEnglishAlgebraic, "e4", true},
        Case{kTwoKnights, 1, "b1d2", kEnglishAlgebraic, "Nbd2", true},
        Case{"Ra1 Re1 Ke2 ke8", 1, "Ra1c1", kEnglishAlgebraic, "Rac1", true},
        Case{"Ra1 Ra5 Kh2 ke8", 1, "a1a3", kEnglishAlgebraic, "R1a3", true},
        Case{"Qh4 Qe4 Qh1 Kb1 kb8", 1, "h4e1", kEnglishAlgebraic, "Qh4e1", true},
        Case{"Pe4 pd5 Ke1 ke8", 1, "e4d5", kEnglishAlgebraic, "ed5", true},
        Case{kCastlings, 1, "e1g1", kEnglishAlgebraic, "O-O", true},
        Case{kPromotion, 1, "e7e8(Q)", kEnglishAlgebraic, "e8(Q)", true},
        // ... never another piece than the one the coordinates name.
        Case{"Ra1 Nb1 Rf1 Kg2 ke8", 1, "a1d1", kEnglishAlgebraic, "Ra1d1", false},
        Case{"Qb6 Qc1 Qa4 Kh1 kh8", 1, "b6c6", kEnglishAlgebraic, "Qbc6", true},
        Case{kStart, 1, "e3e4", kEnglishAlgebraic, "e3e4", false},
        // English descriptive, counted from the mover's side.
        Case{kStart, 2, "e7e5", kEnglishDescriptive, "P-K4", true},
        Case{kStart, 2, "Ng8f6", kEnglishDescriptive, "N-KB3", true},
        Case{kStart, 1, "Nf3", kEnglishDescriptive, "N-KB3", true},
        Case{"Pe4 pd5 Ke1 ke8", 1, "exd5", kEnglishDescriptive, "KPxP/Q5", true},
        Case{"Pe5 pd5 Ke1 ke8", 1, "ed6", kEnglishDescriptive, "KPxP/Q5ep", true},
        Case{"pd4 Pe4 Ke1 ke8", 2, "dxe3", kEnglishDescriptive, "QPxP/K5ep", true},
        Case{"Pe7 rd8 Ka1 kh1", 1, "exd8(Q)", kEnglishDescriptive, "KPxR/Q8(Q)", true},
        Case{kPromotion, 1, "e7e8(Q)", kEnglishDescriptive, "P-K8(Q)", true},
        Case{"Ng1 Nd2 Ke1 ke8", 1, "Ngf3", kEnglishDescriptive, "N/KN-KB3", true},
        Case{"Ng1 Ng5 Ke1 ke8", 1, "N1f3", kEnglishDescriptive, "N/1-KB3", true},
        Case{"Ng1 Ng5 Ne1 Ka2 ke8", 1, "g1f3", kEnglishDescriptive, "N/KN1-KB3", true},
        Case{"Ra1 Re1 Ke2 ke8", 1, "a1c1", kEnglishDescriptive, "R/QR-QB1", true},
        Case{kCastlings, 1, "O-O-O", kEnglishDescriptive, "O-O-O", true},
        // A pawn capture written with files only gets its rank in the entry.
        Case{"Pe4 nd5 Ke1 ke8", 1, "ed", kNone, "ed5 ", true},
        Case{"Pe4 nd5 Ke1 ke8", 1, "exd", kNone, "exd5 ", true},
        // A refused entry may still be stored translated.
        Case{kStart, 1, "e5", kLongAlgebraic, "e2e5", false},
        Case{kStart, 1, "", kLongAlgebraic, "", false}));

// Descriptive texts and the move they name.
struct DescriptiveCase {
  std::string_view position;
  // The same text names different squares for each side: P-K4 is e2e4 at ply 1 and e7e5 at ply 2.
  int ply;
  std::string typed;
  std::string algebraic;  // the entry under "Long algebraic"; "" when refused
};

void PrintTo(const DescriptiveCase& c, std::ostream* os) {
  *os << c.position << " / ply " << c.ply << " / \"" << c.typed << "\"";
}

class Descriptive : public ::testing::TestWithParam<DescriptiveCase> {};

// Long algebraic is the translation because it spells out both squares, so the stored entry shows
// which piece was chosen: N-B3 gives Nb1c3 in one position and Ng1f3 in another.
TEST_P(Descriptive, NamesTheExpectedMove) {
  const DescriptiveCase& c = GetParam();
  const Board before = c.position == kStart ? StartPosition() : Position(c.position);
  Board board = before;
  std::string entry = c.typed;
  const MoveState move = ProcessMove(board, entry, c.ply, kLongAlgebraic, nullptr);
  // In the refused branch the entry is only printed, not compared, because a refusal may leave it
  // rewritten. What must hold is that the board is untouched.
  if (c.algebraic.empty()) {
    EXPECT_FALSE(move.ok()) << "stored " << entry;
    EXPECT_EQ(board, before);
  } else {
    EXPECT_TRUE(move.ok());
    EXPECT_EQ(entry, c.algebraic);
  }
}

// A text that fits two captures is refused: with black pawns on d5 and f5 the pawn on e4 could
// take either, so PxP fails, while PxQP picks d5 by its file. An en passant text names the square
// of the taken pawn, not the one the capturer lands on. KPxP/Q5ep takes on d5 and ends on d6;
// Black's QPxP/K5ep takes the pawn on e4, which is rank 9 - 4 = 5 from Black's side, and ends on
// e3.
INSTANTIATE_TEST_SUITE_P(
    Cases, Descriptive,
    ::testing::Values(
        DescriptiveCase{kStart, 1, "P-K4", "e2e4"}, DescriptiveCase{kStart, 2, "P-K4", "e7e5"},
        DescriptiveCase{kStart, 1, "P-Q3", "d2d3"}, DescriptiveCase{kStart, 1, "KP-K4", "e2e4"},
        // The queen-side file is tried first.
        DescriptiveCase{kStart, 1, "N-B3", "Nb1c3"},
        DescriptiveCase{"Nb1 Ng1 Pc3 Ke1 ke8", 1, "N-B3", "Ng1f3"},
        DescriptiveCase{kStart, 1, "N-KB3", "Ng1f3"}, DescriptiveCase{kStart, 2, "N-KB3", "Ng8f6"},
        DescriptiveCase{"Nc3 Nf3 Ke1 ke8", 1, "N/QB3-K4", "Nc3e4"},
        DescriptiveCase{"Ra1 Ra3 Kh2 ke8", 1, "R/1-Q1", "Ra1d1"},
        // A named side: the piece on files e..h for K, a..d for Q, and only that piece.
        DescriptiveCase{"Ra1 Rh1 Ke2 ke8", 1, "KR-Q1", "Rh1d1"},
        DescriptiveCase{"Ra1 Rh1 Ke2 ke8", 1, "QR-Q1", "Ra1d1"},
        DescriptiveCase{"Ra1 Rf1 Rh1 Kg2 ke8", 1, "KR-Q1", ""},
        DescriptiveCase{"Ra1 Rh1 Bf1 Ke2 ke8", 1, "KR-Q1", ""},
        // Captures.
        DescriptiveCase{"Pe4 pd5 Ke1 ke8", 1, "PxP", "e4d5"},
        DescriptiveCase{"Pe4 Pc4 pd5 Ke1 ke8", 1, "KPxP", "e4d5"},
        DescriptiveCase{"Pe4 pd5 pf5 Ke1 ke8", 1, "PxP", ""},
        DescriptiveCase{"Pe4 pd5 pf5 Ke1 ke8", 1, "PxQP", "e4d5"},
        DescriptiveCase{"Pe4 pd5 Ke1 ke8", 1, "KPxP/Q5", "e4d5"},
        DescriptiveCase{"Nf3 pd4 Ke1 ke8", 1, "NxP", "Nf3d4"},
        DescriptiveCase{"Nf3 pd4 pe5 Ke1 ke8", 1, "NxP", ""},
        DescriptiveCase{"Nf3 pd4 pe5 Ke1 ke8", 1, "NxP/Q4", "Nf3d4"},
        DescriptiveCase{"Rh1 rh5 ra5 Ke2 ke8", 1, "KRxR", "Rh1h5"},
        DescriptiveCase{"Pe5 pd5 Ke1 ke8", 1, "PxPep", "e5d6"},
        DescriptiveCase{"Pe5 pd5 Ke1 ke8", 1, "PxP e.p.", "e5d6"},
        DescriptiveCase{"Pe5 pd5 Ke1 ke8", 1, "KPxP/Q5ep", "e5d6"},
        DescriptiveCase{"pd4 Pe4 Ke1 ke8", 2, "QPxP/K5ep", "d4e3"},
        // Promotion.
        DescriptiveCase{"Pe7 Ka1 kh1", 1, "P-K8(Q)", "e7e8(Q)"},
        DescriptiveCase{"Pe7 rd8 Ka1 kh1", 1, "PxR(N)", "e7d8(N)"},
        DescriptiveCase{"Pe7 Ka1 kh1", 1, "P-K8", ""},
        // Texts that name nothing.
        DescriptiveCase{kStart, 1, "P-K5", ""}, DescriptiveCase{kStart, 1, "PxP", ""},
        DescriptiveCase{kStart, 1, "Z-K4", ""}, DescriptiveCase{kStart, 1, "P-", ""},
        DescriptiveCase{kStart, 1, "N/", ""}, DescriptiveCase{kStart, 1, "Nx", ""}));

// The five-digit form promotes as the same move written with its suffix does.
TEST(NumericPromotion, PromotesAsTheSuffixDoes) {
  // The last digit stands for the suffix: 1 for (Q), 4 for (N). The second pair also crosses
  // notations, digits against letters.
  for (const auto& [typed, written] :
       {std::pair{"57581", "5758(Q)"}, std::pair{"57584", "e7e8(N)"}}) {
    Board numeric = Position(kPromotion), suffixed = Position(kPromotion);
    std::string a = typed, b = written;
    // Asserted, since comparing the boards says nothing once either move is refused.
    ASSERT_TRUE(ProcessMove(numeric, a, 1, kNone, nullptr).ok()) << typed;
    ASSERT_TRUE(ProcessMove(suffixed, b, 1, kNone, nullptr).ok()) << written;
    EXPECT_EQ(numeric, suffixed) << typed;
    // Two untouched boards would also be equal, so the comparison above needs this check.
    // ApplyMove is not called, hence ProcessMove itself must already have put the new piece on the
    // board.
    EXPECT_NE(numeric, Position(kPromotion)) << typed << ": the pawn became the piece";
  }
}

// Files run from 1 to 8. The loop goes one past each end, where the name must be empty.
TEST(DescriptiveFileName, NamesFilesAndNothingElse) {
  // Indexed by file, so it needs an entry for each value of the loop, 0 and 9 included.
  const std::vector<std::string> names{"", "QR", "QN", "QB", "Q", "K", "KB", "KN", "KR", ""};
  for (int file = 0; file <= 9; ++file)
    EXPECT_EQ(DescriptiveFileName(file), names[static_cast<size_t>(file)]);
}

// The argument is a piece's number, not its character on the board: 1 to 6 are White's pawn, rook,
// knight, bishop, queen and king, 7 to 12 Black's in the same order. Both colours give the same
// tag, so 2 and 8 are both R/.
TEST(CapturedPieceTag, TagsEveryPieceButTheKing) {
  // The empty entries are the empty square at 0, the kings at 6 and 12, and 13, which is past the
  // last piece.
  const std::vector<std::string> tags{"",   "P/", "R/", "N/", "B/", "Q/", "",
                                      "P/", "R/", "N/", "B/", "Q/", "",   ""};
  for (int value = 0; value <= 13; ++value)
    EXPECT_EQ(CapturedPieceTag(value), tags[static_cast<size_t>(value)]) << value;
}

}  // namespace
}  // namespace mdx
