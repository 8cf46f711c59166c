/*
 * Turns a descriptive entry into algebraic text by cutting it into runs of capital letters and the
 * character that ends each run. Parse writes the moving piece first, then its qualifying square,
 * then the destination, and hands over to ParseCapture after an "x". Names that fit more than one
 * square are settled by Trial, which validates a candidate text on the real board; this relies on
 * applyEffects being off until the parse has finished. The square fields are shared by all steps
 * and keep old values until a name or digit replaces them, so the order of the calls matters.
 */
#include "rules/descriptive_parser.h"

#include <array>

#include "rules/candidates.h"
#include "rules/legality.h"
#include "rules/pieces.h"

namespace mdx {

namespace {

// The position plus 1 is the file: "QR" is 1 (a), "K" is 5 (e), "KR" is 8 (h).
constexpr std::array<std::string_view, 8> kFileNames{"QR", "QN", "QB", "Q", "K", "KB", "KN", "KR"};

int FileOfName(std::string_view name) {
  for (size_t i = 0; i < kFileNames.size(); ++i)
    if (kFileNames[i] == name) return static_cast<int>(i) + 1;
  return 0;
}
// The position in kPieceLetters serves as the piece kind; 0 means no piece, which is also the
// answer for a blank.
int KindOfLetter(char letter) {
  const size_t at = letter == ' ' ? std::string_view::npos : kPieceLetters.find(letter);
  return at == std::string_view::npos ? 0 : static_cast<int>(at);
}
std::string FileLetter(int file) { return std::string(1, static_cast<char>(96 + file)); }
std::string RankDigit(int rank) { return std::string(1, static_cast<char>(48 + rank)); }
bool IsDigitDelimiter(int delimiter) { return delimiter >= '1' && delimiter <= '8'; }

}  // namespace

// The entry is copied because moveText is rewritten while the copy is still being read.
DescriptiveParser::DescriptiveParser(MoveState& move, Board& board)
    : move_(move), board_(board), typed_(move.moveText) {}

// The delimiter is consumed with the token. "KRxP/Q5" gives "KR" and 'x', "P" and '/', "Q" and
// '5', then an empty token with kEndOfText.
void DescriptiveParser::NextToken() {
  token_.clear();
  while (position_ < typed_.size() && IsNameLetter(typed_[position_]))
    token_ += typed_[position_++];
  if (position_ < typed_.size()) {
    delimiter_ = static_cast<unsigned char>(typed_[position_++]);
  } else {
    delimiter_ = kEndOfText;
  }
}

// Only moveText is put back. The squares, verdict and capture fields stay as the validation left
// them, and ResolvePawnCapture reads fromSquare from there. The en passant flag changes only on a
// trial that fits, so later failures do not erase it.
bool DescriptiveParser::Trial(const std::string& text) {
  const std::string kept = move_.moveText;
  move_.moveText = text;
  ValidateMove(move_, board_);
  move_.moveText = kept;
  if (move_.ok()) lastTrialEnPassant_ = move_.captureKind == 2;
  return move_.ok();
}

void DescriptiveParser::ReadSquareName(std::string_view name, int delimiter) {
  if (IsDigitDelimiter(delimiter)) {
    const int written = delimiter - '0';
    // Black counts ranks from the other end: a written 4 becomes 9 - 4 = 5.
    squareRank_ = move_.sideToMove == 0 ? written : 9 - written;
  }
  if (name.empty()) return;
  if (const int file = FileOfName(name); file > 0) {
    squareFile_ = file;
    return;
  }
  static constexpr std::string_view kSided = "RNB";  // queen-side files 1, 2, 3
  if (name.size() != 1 || kSided.find(name[0]) == std::string_view::npos) return;
  const int queenSide = static_cast<int>(kSided.find(name[0])) + 1;
  // The trial needs the mover already in moveText. For White's "N-B3" it tests "Nc3"; if that
  // fails the file becomes 9 - 3 = 6, giving f3, which is not tested here but left to the final
  // validation.
  const bool fits = Trial(move_.moveText + FileLetter(queenSide) + RankDigit(squareRank_) +
                          move_.promotionSuffix);
  squareFile_ = fits ? queenSide : 9 - queenSide;
}

void DescriptiveParser::Parse() {
  // Keeps the trials from changing the board. Every early return below leaves it off as well, so a
  // stopped parse cannot play a move.
  move_.applyEffects = false;
  for (size_t i = 0; i < typed_.size() && !enPassant_; ++i)
    enPassant_ = IsEnPassantMarkAt(typed_, i);
  squareFile_ = squareRank_ = 0;
  position_ = 0;
  const int side = move_.sideToMove;

  // The moving piece.
  NextToken();
  const std::string mover = token_;
  const int pawnFile = mover.size() >= 2 && mover.back() == 'P'
                           ? FileOfName(std::string_view(mover).substr(0, mover.size() - 1))
                           : 0;
  const bool sidedPiece = mover.size() == 2 && (mover[0] == 'K' || mover[0] == 'Q') &&
                          std::string_view("RNB").find(mover[1]) != std::string_view::npos;
  if (mover == "P") {
    // With the text empty, "P-K4" becomes just "e4", and ParseCapture can tell that the capturing
    // pawn's file is still to be found.
    move_.moveText.clear();
  } else if (pawnFile > 0) {
    move_.moveText = FileLetter(pawnFile);
  } else if (mover.size() == 1 &&
             std::string_view("RNBQK").find(mover[0]) != std::string_view::npos) {
    move_.moveText = mover;
  } else if (sidedPiece) {
    // For "KR" the rooks on files a to d are struck out, and exactly one must remain.
    // CountCandidates loads its square, so a rook on h1 gives "Rh1"; otherwise the bare "R" has no
    // destination and is refused.
    move_.moveText = mover.substr(1);
    CollectPieces(move_, board_, PieceCode(side, KindOfLetter(mover[1])));
    CandidateList& list = move_.candidates;
    for (int i = 0; i < list.size(); ++i) {
      const int file = FileOf(list.square(i));
      if (mover[0] == 'K' ? file <= 4 : file >= 5) list.eliminate(i);
    }
    if (CountCandidates(move_) != 1) return;
    move_.moveText += SquareName(move_.fromFile, move_.fromRank);
  } else {
    move_.moveText = typed_;
  }

  // The moving piece's own square, when qualified: N/QB3-K4, R/1-Q1.
  if (delimiter_ == '/') {
    NextToken();
    ReadSquareName(token_, delimiter_);
    if (!token_.empty()) move_.moveText += FileLetter(squareFile_);
    // After a rank digit one more token must be read to reach the '-' or 'x': "N/QB3-K4" has '3'
    // as its delimiter first. Without a digit, that sign is already the delimiter.
    if (IsDigitDelimiter(delimiter_)) {
      move_.moveText += RankDigit(squareRank_);
      NextToken();
    }
  }

  if (delimiter_ == '-') {
    NextToken();
    ReadSquareName(token_, delimiter_);
    move_.moveText += SquareName(squareFile_, squareRank_) + move_.promotionSuffix;
  } else if (delimiter_ == 'x') {
    if (!ParseCapture(mover)) return;
  }
  move_.applyEffects = true;
}

bool DescriptiveParser::ParseCapture(const std::string& moverName) {
  const int side = move_.sideToMove;
  const int forward = side == 0 ? 1 : -1;
  NextToken();
  const std::string captured = token_;
  // The victim's square is written out, so no search is needed: "KRxP/Q5" by White turns "Rh1"
  // into "Rh1d5". With an empty moveText, as in "PxP/Q5", the square serves as a filter on the
  // targets further down instead.
  if (delimiter_ == '/' && !move_.moveText.empty()) {
    NextToken();
    ReadSquareName(token_, delimiter_);
    // The square named is the captured pawn's; the capturing pawn lands one rank beyond it, on 6
    // for a White capture of a pawn on 5.
    if (enPassant_) squareRank_ += forward;
    move_.moveText += SquareName(squareFile_, squareRank_) + move_.promotionSuffix;
    return true;
  }
  std::string moverText = move_.moveText;
  const int kind = captured.empty() ? 0 : KindOfLetter(captured.back());
  CandidateList targets;
  // A list of its own, since trials of piece moves refill move_.candidates.
  if (kind > 0) targets = CollectSquares(board_, PieceCode(1 - side, kind));
  squareFile_ = squareRank_ = 0;
  if (captured.size() > 1) {
    const std::string_view leading = std::string_view(captured).substr(0, captured.size() - 1);
    if (captured.back() == 'P') {
      ReadSquareName(leading, delimiter_);
    } else {
      // "KR" as the victim means the first rook, in square order, on files e to h; any other
      // leading letter takes files a to d. If none stands there, the fields stay 0.
      for (int i = 0; i < targets.size(); ++i) {
        const int square = targets.square(i);
        if ((leading[0] == 'K') == (FileOf(square) >= 5)) {
          squareFile_ = FileOf(square);
          squareRank_ = RankOf(square);
          break;
        }
      }
    }
  }
  if (delimiter_ == '/') {
    NextToken();
    ReadSquareName(token_, delimiter_);
  }
  // A 0 in either field places no restriction on the targets.
  targetFile_ = squareFile_;
  targetRank_ = squareRank_;

  if (!moverName.empty() && moverName.back() == 'P') {
    ResolvePawnCapture(moverText, targets);
    if (moverText.empty()) return false;
  } else {
    ResolvePieceCapture(moverText, targets);
  }
  // The targets left are counted like moving candidates: each is loaded into the from-square
  // fields in turn, so a capture that fits several pieces leaves the last of them there for
  // the translation of the refused entry.
  if (CountCandidates(move_, targets) != 1) {
    // An empty text is always refused, so a capture with no target or several is not guessed at.
    move_.moveText.clear();
    return false;
  }
  // CountCandidates has loaded the victim's square. In an en passant capture by White of a pawn on
  // d5, the rank becomes 6 and the text "ed6".
  const int rank = move_.fromRank + (lastTrialEnPassant_ ? forward : 0);
  move_.moveText = moverText + SquareName(move_.fromFile, rank) + move_.promotionSuffix;
  return true;
}

// Strikes out each target that no pawn can take. When the mover's file is unknown, both
// neighbouring files are tried, and the file of the last trial that fitted is handed back in
// moverText; it stays empty when none did, which stops ParseCapture.
void DescriptiveParser::ResolvePawnCapture(std::string& moverText, CandidateList& targets) {
  const int forward = move_.sideToMove == 0 ? 1 : -1;
  const std::string& suffix = move_.promotionSuffix;
  int recorded = 0;
  for (int i = 0; i < targets.size(); ++i) {
    const int square = targets.square(i);
    const int file = FileOf(square);
    if ((targetFile_ > 0 && file != targetFile_) ||
        (targetRank_ > 0 && RankOf(square) != targetRank_)) {
      targets.eliminate(i);
      continue;
    }
    const std::string onto = SquareName(file, RankOf(square) + (enPassant_ ? forward : 0)) + suffix;
    if (!moverText.empty()) {
      if (!Trial(moverText + onto)) targets.eliminate(i);
      continue;
    }
    bool taken = false;
    for (int from : {file - 1, file + 1}) {
      if (from < 1 || from > 8 || !Trial(FileLetter(from) + onto)) continue;
      recorded = move_.fromSquare;
      taken = true;
    }
    if (!taken) targets.eliminate(i);
  }
  if (moverText.empty() && recorded > 0) moverText = FileLetter(FileOf(recorded));
}

void DescriptiveParser::ResolvePieceCapture(const std::string& moverText, CandidateList& targets) {
  for (int i = 0; i < targets.size(); ++i) {
    const int square = targets.square(i);
    // The filters come first, so a trial runs only for squares that the entry allows.
    if ((targetFile_ > 0 && FileOf(square) != targetFile_) ||
        (targetRank_ > 0 && RankOf(square) != targetRank_) ||
        !Trial(moverText + SquareName(FileOf(square), RankOf(square))))
      targets.eliminate(i);
  }
}

void ParseDescriptive(MoveState& move, Board& board) { DescriptiveParser(move, board).Parse(); }

}  // namespace mdx
