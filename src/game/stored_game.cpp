/*
 * Replays a stored game's move texts from the position the game starts in. That start is the
 * standard one or the first annotation's board, refined by a kept FEN tag or by the first move
 * itself. Each step then tries one entry on a copy of the board and, if the rules take it, carries
 * board and chess state forward together.
 */
#include "game/stored_game.h"

#include <array>

#include "base/text.h"
#include "game/annotation.h"
#include "game/kept_tags.h"
#include "rules/fen.h"
#include "rules/process_move.h"
#include "rules/san.h"

namespace mdx {

namespace {

// The editor's words that leave a game or end it with a result.
constexpr std::array<std::string_view, 11> kEndWords{
    "STOP", "EXIT", "QUIT", "DRAW", "RESIGN", "FORFEIT", "TIME", "MATE", "1-0", "0-1", "1/2-1/2"};

}  // namespace

std::string BoardAnnotationFen(const Board& board, const Position& position) {
  if (board == position.board) return FenOf(position);
  Position shown = PositionOfBoard(board, position.sideToMove);
  shown.fullmoveNumber = position.fullmoveNumber;
  return FenOf(shown);
}

bool HasInitAnnotation(const GameRecord& game) {
  return game.annotationCount >= 1 &&
         (StoredPositionOf(game.annotations[1], 1) == StoredPositionKind::Start);
}

Position StartingPosition(const GameRecord& game) {
  if (!HasInitAnnotation(game)) return PositionOfBoard(StartPositionBoard());
  Position position = PositionOfBoard(StoredBoard(game.annotations[1]));
  for (const PgnTag& tag : KeptTagsOf(game)) {
    if (tag.name != "FEN") continue;
    const FenRead kept = ParseFen(tag.value);
    // A tag that fails one of these tests is passed over, and the search goes on to the next FEN
    // tag.
    if (kept.position && kept.position->sideToMove == 0 && kept.position->board == position.board)
      return *kept.position;
  }
  // The InitAnnotation keeps no en passant square: a first move that takes en passant
  // shows that the position had one.
  if (game.moveCount >= 1 && !EndsMoves(game.moves[1])) {
    // The move is tried on copies, so position.board still holds the set-up board for the test
    // below.
    Board board = position.board;
    std::string text = game.moves[1];
    const MoveState first = ProcessMove(board, text, 1, kNone, nullptr, /*silent=*/true);
    if (first.ok() && first.captureKind == 2 &&
        PlausibleEnPassant(position.board, first.toSquare, 0))
      position.enPassant = first.toSquare;
  }
  return position;
}

bool EndsMoves(std::string_view entry) {
  const size_t start = entry.find_first_not_of(' ');
  // The blank test comes first, so back() is not reached for an empty entry.
  if (start == std::string_view::npos || entry.back() == '~') return true;
  const std::string_view word = entry.substr(start, entry.find_last_not_of(' ') - start + 1);
  for (std::string_view end : kEndWords) {
    if (word.size() != end.size()) continue;
    bool same = true;
    // Only the entry is upper-cased, so kEndWords must stay in capitals: " Stop " matches STOP,
    // "Stopped" fails on its length.
    for (size_t i = 0; i < word.size() && same; ++i) same = upperChar(word[i]) == end[i];
    if (same) return true;
  }
  return false;
}

// The record is held by reference and must outlive the replay.
StoredGameReplay::StoredGameReplay(const GameRecord& game)
    : game_(game), position_(StartingPosition(game)) {}

StoredGameReplay::Result StoredGameReplay::next(bool wantSan) {
  Result result;
  // The default result is kEnd, and ply_ moves on only after a played move, so a finished or
  // refused replay stays at its entry.
  if (ply_ > kMoveCapacity || ply_ > game_.moveCount) return result;
  const std::string& entry = game_.moves[static_cast<size_t>(ply_)];
  if (EndsMoves(entry)) return result;
  Board board = position_.board;
  std::string text = entry;
  const MoveState move = ProcessMove(board, text, ply_, kNone, nullptr, /*silent=*/true);
  if (!move.ok()) {
    result.step = Step::kUnreadable;
    return result;
  }
  ApplyMove(board, move);
  const ChessMove chess = ChessMoveOf(move, position_.board, board);
  result.step = Step::kMoved;
  result.move = chess;
  // Legality and SAN are judged from the position before the move, so RecordMove has to come after
  // both.
  result.standardChess = ChessAllowsRulesMove(position_, chess);
  if (result.standardChess && wantSan) result.san = SanOf(position_, chess);
  RecordMove(position_, chess, board);
  ++ply_;
  return result;
}

}  // namespace mdx
