#pragma once
// The working record of the one move being processed, and the candidate list the legality
// routines thin out. A MoveState lives for the processing of one move list entry.

#include <array>
#include <string>
#include <string_view>

#include "rules/board.h"
#include "rules/board_view.h"
#include "rules/contract.h"

namespace mdx {

// The rules' verdict on a move text: accepted, or refused.
enum class MoveVerdict { NotOk, Ok };

// Squares that hold the piece that may be moving, in ascending square order, each with an
// elimination mark. Positions 0..size()-1 are in use; the storage past them is never read
// (and left uninitialised, as the list is rebuilt for every validation).
class CandidateList {
 public:
  static constexpr int kCapacity = 64;

  int size() const { return size_; }
  int square(int i) const {
    MDX_RULES_EXPECT(i >= 0 && i < size_);
    return squares_[static_cast<size_t>(i)];
  }
  bool eliminated(int i) const {
    MDX_RULES_EXPECT(i >= 0 && i < size_);
    return eliminated_[static_cast<size_t>(i)];
  }
  void eliminate(int i) {
    MDX_RULES_EXPECT(i >= 0 && i < size_);
    eliminated_[static_cast<size_t>(i)] = true;
  }
  // Takes every entry back in.
  void reinstateAll() {
    for (int i = 0; i < size_; ++i) eliminated_[static_cast<size_t>(i)] = false;
  }
  void clear() { size_ = 0; }
  void add(int square) {
    MDX_RULES_EXPECT(size_ < kCapacity && Board::IsIndex(square));
    squares_[static_cast<size_t>(size_)] = square;
    eliminated_[static_cast<size_t>(size_)] = false;
    ++size_;
  }

 private:
  std::array<int, kCapacity> squares_;
  std::array<bool, kCapacity> eliminated_;
  int size_ = 0;
};

struct MoveState {
  std::string moveText;  // working copy of the entry's text; the parsers rewrite it
  MoveVerdict verdict = MoveVerdict::NotOk;
  int sideToMove = 0;                                      // 0 White, 1 Black
  int fromRank = 0, fromFile = 0, toRank = 0, toFile = 0;  // 1..8, 0 = not found in the text
  int fromSquare = 0, toSquare = 0;                        // SquareIndex of the two squares
  int digitCount = 0, fileLetterCount = 0;  // rank digits "1".."8" / file letters in the text
  int captureKind = 0;                      // 0 none, 1 capture, 2 en passant capture
  int capturedValue = 0;                    // value of the piece taken (0..12)
  std::string promotionSuffix;              // "" or "(X)"
  bool applyEffects =
      true;             // a successful validation also performs castling, en passant, promotion
  bool silent = false;  // draw nothing and write nothing back into the move list
  CandidateList candidates;
  int acceptedCount = 0;
  BoardView* view = nullptr;     // where squares are drawn and moves shown; may be null
  std::string* entry = nullptr;  // the move list entry being processed; may be null

  bool ok() const { return verdict == MoveVerdict::Ok; }
  // Draws a square through the view unless silent.
  void draw(int rank, int file, SquareCode code) const {
    MDX_RULES_EXPECT(Board::IsSquare(rank, file));
    if (!silent && view != nullptr) view->drawSquare(rank, file, code);
  }
};

// File letter + rank digit ("e4"); fields of 0 give "`" and "0", which no routine accepts.
inline std::string SquareName(int file, int rank) {
  return {static_cast<char>(96 + file), static_cast<char>(48 + rank)};
}

}  // namespace mdx
