#pragma once
// Reading English descriptive texts (P-K4, N-KB3, KRxP/Q5, N/QB3-K4, PxPep) into the
// algebraic text the legality routines read (e4, Nf3, Rh1d5, Nc3e4, ed6). Where a name
// does not fix a square, the square is found by trial validations that change nothing.

#include <string>
#include <string_view>

#include "rules/board.h"
#include "rules/move_state.h"

namespace mdx {

class DescriptiveParser {
 public:
  static constexpr int kEndOfText = -1;  // the delimiter at the end of the text

  DescriptiveParser(MoveState& move, Board& board);

  // Rewrites moveText into an algebraic text, or leaves it unusable so that its validation
  // fails; with effects off when the parse stopped early.
  void Parse();
  // Reads the run of letters "B".."Y" from the read position and the character after it.
  void NextToken();
  // Sets squareFile/squareRank from a square name and the delimiter after it: a rank digit
  // counted from the mover's side; "QR".."KR" a file; "R", "N", "B" the queen-side file if a
  // move there validates, otherwise the king-side one.
  void ReadSquareName(std::string_view name, int delimiter);

  const std::string& token() const { return token_; }
  int delimiter() const { return delimiter_; }
  int squareFile() const { return squareFile_; }
  int squareRank() const { return squareRank_; }

 private:
  bool Trial(const std::string& text);
  // The capture part after "x"; false when the parse stops (validation will fail).
  bool ParseCapture(const std::string& moverName);
  void ResolvePawnCapture(std::string& moverText, CandidateList& targets);
  void ResolvePieceCapture(const std::string& moverText, CandidateList& targets);

  MoveState& move_;
  Board& board_;
  std::string typed_;
  size_t position_ = 0;
  std::string token_;
  int delimiter_ = kEndOfText;
  int squareFile_ = 0, squareRank_ = 0;
  int targetFile_ = 0, targetRank_ = 0;
  bool enPassant_ = false;
  bool lastTrialEnPassant_ = false;
};

// The descriptive parse of moveText (see DescriptiveParser::Parse).
void ParseDescriptive(MoveState& move, Board& board);

}  // namespace mdx
