#include "rules/process_move.h"

#include <algorithm>
#include <array>
#include <vector>

#include "rules/candidates.h"
#include "rules/descriptive_parser.h"
#include "rules/legality.h"
#include "rules/notation_output.h"
#include "rules/pieces.h"

namespace mdx {

namespace {

// Each step stands for one call in Run. A step without a case there would do nothing, with no
// error.
enum class Step {
  kParseDescriptive,
  kNumericToCoordinates,
  kPrefixPieceLetter,
  kValidate,
  kStore,
  kFormatLong,
  kFormatComputer,
  kFormatNumeric,
  kFormatEnglish,
  kFormatDescriptive,
};

using Steps = std::vector<Step>;
using enum Step;

// Translation columns, in this order.
constexpr std::array<std::string_view, 6> kTranslations{kLongAlgebraic,        kEnglishAlgebraic,
                                                        kComputerAlgebraic,    kEnglishDescriptive,
                                                        kInternationalNumeric, kNone};

// The first list runs for every translation, before the one picked by column. byTranslation is
// indexed by position in kTranslations, so the two must be reordered together.
struct ClassSteps {
  Steps first;
  std::array<Steps, 6> byTranslation;
};

// What the characters of a move text make it.
enum class MoveClass {
  None,
  Descriptive,           // piece names only (P-K4, PxP e.p.)
  AlgebraicPawn,         // file letters only (e4, exd5)
  AlgebraicPiece,        // a piece letter and a square (Nf3), or castling
  Coordinates,           // two squares (e2e4)
  CoordinatesWithPiece,  // two squares and a piece letter (Ng1f3)
  Numeric,               // starts with a rank digit (5254)
};

const ClassSteps& StepsOf(MoveClass moveClass) {
  static const std::array<ClassSteps, 5> kTable{{
      {{kParseDescriptive, kValidate},
       {Steps{kFormatLong, kStore}, Steps{kStore}, Steps{kFormatComputer, kStore}, Steps{},
        Steps{kFormatNumeric, kStore}, Steps{}}},
      {{kValidate},
       {Steps{kFormatLong, kStore}, Steps{}, Steps{kFormatComputer, kStore},
        Steps{kFormatDescriptive, kStore}, Steps{kFormatNumeric, kStore}, Steps{}}},
      {{kPrefixPieceLetter},
       {Steps{kStore, kValidate}, Steps{kFormatEnglish}, Steps{kValidate},
        Steps{kFormatEnglish, kFormatDescriptive, kStore}, Steps{kValidate, kFormatNumeric, kStore},
        Steps{kValidate}}},
      {{},
       {Steps{kValidate}, Steps{kFormatEnglish}, Steps{kValidate, kFormatComputer, kStore},
        Steps{kFormatEnglish, kFormatDescriptive, kStore}, Steps{kValidate, kFormatNumeric, kStore},
        Steps{kValidate}}},
      {{kNumericToCoordinates},
       {Steps{kStore, kValidate}, Steps{kFormatEnglish}, Steps{kValidate, kFormatComputer, kStore},
        Steps{kFormatEnglish, kFormatDescriptive, kStore}, Steps{kValidate}, Steps{kValidate}}},
  }};
  switch (moveClass) {
    case MoveClass::Descriptive:
      return kTable[0];
    case MoveClass::AlgebraicPawn:
    case MoveClass::AlgebraicPiece:
      return kTable[1];
    case MoveClass::Coordinates:
      return kTable[2];
    case MoveClass::CoordinatesWithPiece:
      return kTable[3];
    default:
      return kTable[4];
  }
}

// What the scan of a text saw: a piece name letter, a file letter, and more than one rank
// digit and file letter (two squares).
constexpr int kNameLetterSeen = 1, kFileLetterSeen = 2, kTwoSquaresSeen = 4;

MoveClass ClassOfFlags(int flags) {
  switch (flags) {
    case kNameLetterSeen:
      return MoveClass::Descriptive;
    case kFileLetterSeen:
      return MoveClass::AlgebraicPawn;
    case kNameLetterSeen | kFileLetterSeen:
      return MoveClass::AlgebraicPiece;
    case kFileLetterSeen | kTwoSquaresSeen:
      return MoveClass::Coordinates;
    case kNameLetterSeen | kFileLetterSeen | kTwoSquaresSeen:
      return MoveClass::CoordinatesWithPiece;
    default:
      return MoveClass::None;
  }
}

// The class from the characters of the text. Sets promotionSuffix and, for an en passant
// mark, captureKind.
MoveClass ClassOfText(MoveState& move) {
  const std::string_view text = move.moveText;
  int flags = 0;
  ScanSquares(move, text);
  if (move.digitCount > 1 && move.fileLetterCount > 1) flags |= kTwoSquaresSeen;
  move.promotionSuffix.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(' || c == '=') {
      move.promotionSuffix = i + 1 < text.size() ? std::string{'(', text[i + 1], ')'} : "()";
    } else if (IsNameLetter(c)) {
      flags |= kNameLetterSeen;
    } else if (IsFileLetter(c)) {
      if (IsEnPassantMarkAt(text, i)) {
        move.captureKind = 2;
        if ((flags & kFileLetterSeen) == 0) {  // PxP e.p.: descriptive
          flags = kNameLetterSeen;
          break;
        }
      }
      flags |= kFileLetterSeen;
    }
  }
  if (!text.empty() && IsRankDigit(text[0])) return MoveClass::Numeric;
  if (!text.empty() && (text[0] == 'O' || text[0] == '0')) return MoveClass::AlgebraicPiece;
  return ClassOfFlags(flags);
}

void Run(Step step, MoveState& move, Board& board) {
  switch (step) {
    case kParseDescriptive:
      return ParseDescriptive(move, board);
    case kNumericToCoordinates:
      return NumericToCoordinates(move, board);
    case kPrefixPieceLetter:
      return PrefixPieceLetter(move, board);
    case kValidate:
      return ValidateMove(move, board);
    case kStore:
      return StoreAndShowMove(move);
    case kFormatLong:
      return FormatLongAlgebraic(move);
    case kFormatComputer:
      return FormatComputerAlgebraic(move);
    case kFormatNumeric:
      return FormatNumeric(move);
    case kFormatEnglish:
      return FormatEnglishAlgebraic(move, board);
    case kFormatDescriptive:
      return FormatDescriptive(move);
  }
}

}  // namespace

MoveState ProcessMove(Board& board, std::string& entry, int ply, std::string_view translation,
                      BoardView* view, bool silent) {
  MoveState move;
  move.moveText = entry;
  move.sideToMove = ply % 2 != 0 ? 0 : 1;
  move.applyEffects = true;
  move.silent = silent;
  move.view = view;
  move.entry = &entry;
  const MoveClass moveClass = ClassOfText(move);
  if (moveClass == MoveClass::None) return move;
  size_t column = kTranslations.size() - 1;  // an unknown name counts as "None"
  for (size_t i = 0; i < kTranslations.size(); ++i)
    if (kTranslations[i] == translation) column = i;
  const ClassSteps& steps = StepsOf(moveClass);
  for (Step step : steps.first) Run(step, move, board);
  for (Step step : steps.byTranslation[column]) Run(step, move, board);
  return move;
}

namespace {

// The correspondence players' promotion: the four digits of the squares and a fifth naming
// the piece (1 queen, 2 rook, 3 bishop, 4 knight), so 57581 is e7-e8=Q. The fifth digit
// becomes the suffix the other forms write.
void TakeNumericPromotion(MoveState& move) {
  std::string& text = move.moveText;
  constexpr std::string_view kPieces = "QRBN";
  if (text.size() < 5 || !std::all_of(text.begin(), text.begin() + 4, IsRankDigit)) return;
  if (text[4] < '1' || text[4] > '4') return;
  if (text.size() > 5 && text[5] >= '0' && text[5] <= '9') return;
  if (text.find_first_of("(=") != std::string::npos) return;
  move.promotionSuffix = std::string("(") + kPieces[static_cast<size_t>(text[4] - '1')] + ")";
  text.erase(4, 1);
}

}  // namespace

void NumericToCoordinates(MoveState& move, const Board& board) {
  TakeNumericPromotion(move);
  int digits = 0;
  for (char& c : move.moveText) {
    if (!IsRankDigit(c)) continue;
    if (digits % 2 == 0) c = static_cast<char>(c + 48);
    ++digits;
  }
  ScanSquares(move, move.moveText);
  PrefixPieceLetter(move, board);
}

void PrefixPieceLetter(MoveState& move, const Board& board) {
  const bool squares =
      move.fromRank >= 1 && move.fromRank <= 8 && move.fromFile >= 1 && move.fromFile <= 8;
  const int value = squares ? CodeValue(board.at(move.fromRank, move.fromFile)) : 0;
  const int kind = value >= 1 && value <= 12 ? (value - 1) % 6 + 1 : 0;
  if (kind == 6) {
    // Only the mover's own king, from its home square along the home rank, castles.
    const int home = move.sideToMove == 0 ? 1 : 8;
    const bool castles = value == 6 * move.sideToMove + 6 && move.fromRank == home &&
                         move.fromFile == 5 && move.toRank == home;
    const int files = move.toFile - move.fromFile;
    if (castles && files == -2) {
      move.moveText = "O-O-O";
    } else if (castles && files == 2) {
      move.moveText = "O-O";
    } else {
      move.moveText.insert(0, 1, 'K');
    }
  } else if (kind >= 2) {
    move.moveText.insert(0, 1, kPieceLetters[static_cast<size_t>(kind)]);
  }
  if (move.moveText.find_first_of("(=") == std::string::npos) move.moveText += move.promotionSuffix;
}

}  // namespace mdx
