#pragma once
// The one game held in memory: headings, owner, move list, annotations, counters and the
// position reached. Counters are the 16-bit integers the game file stores. A new record is
// the start-up one: both lists empty, all counters 0, the board in the start position.

#include <array>
#include <string>

#include "rules/board.h"

namespace mdx {

inline constexpr int kMoveCapacity = 200;        // move list entries 1..200
inline constexpr int kAnnotationCapacity = 100;  // annotation entries 1..100

inline Board StartPositionBoard() {
  Board board;
  SetStartPosition(board);
  return board;
}

struct GameRecord {
  // Heading lines 1..8 (index 0 unused): tournament, date or game number, opponent,
  // opponent's rating, opening, the owner's colour, result, owner's rating.
  std::array<std::string, 9> headings;
  std::string ownerName;
  // Entry i is the text of half-move i; entry 0 is never used.
  std::array<std::string, kMoveCapacity + 1> moves;
  // Entries 1..annotationCount; index 101 exists so the entry after a full list reads as
  // ply 0.
  std::array<std::string, kAnnotationCapacity + 2> annotations;
  int annotationCount = 0;
  int moveCount = 0;
  int annotationPointer = 0;
  int ply = 0;                         // 0 only before any game was loaded or entered
  Board board = StartPositionBoard();  // the position reached after ply - 1 half-moves

  bool operator==(const GameRecord&) const = default;
};

// Editor state kept beside the record (never stored in files).
struct EditorState {
  int sideToMove = 0;
  int scoreRow = 3;
  int redisplayFlag = 0;
  int documentMode = 0;
  int gotoTarget = 0;
  int memorizedPly = 0;
  int boardTurned = 0;
  bool boardEdited = false;  // the board editor changed the board since the game was kept
};

}  // namespace mdx
