/*
 * Rebuilds the state of the game in memory from its lists. ResetToInitialPosition is the common
 * base: ClearGame runs it on emptied lists, and StepToPly runs it and then replays moves from
 * there. StoreStartingBoard leaves it out, because the reset would overwrite the very board that
 * is to be stored.
 */
#include "game/game_operations.h"

#include "game/annotation.h"
#include "game/annotation_list.h"
#include "game/stored_game.h"
#include "rules/process_move.h"

namespace mdx {

namespace {
void EmptyLists(GameRecord& game) {
  for (auto& move : game.moves) move.clear();
  for (auto& annotation : game.annotations) annotation.clear();
}
}  // namespace

void ResetToInitialPosition(GameRecord& game, EditorState& editor) {
  game.ply = 1;
  game.annotationPointer = 1;
  editor.redisplayFlag = 0;
  editor.sideToMove = 0;
  editor.documentMode = 0;
  editor.scoreRow = 3;
  const std::string& first = game.annotations[1];
  if (StoredPositionOf(first, 1) == StoredPositionKind::Start) {
    game.board = StoredBoard(first);
    game.annotationPointer = 2;
  } else {
    SetStartPosition(game.board);
  }
}

void StepToPly(GameRecord& game, EditorState& editor, int plies) {
  ResetToInitialPosition(game, editor);
  // Stepping 3 plies applies entries 1 to 3 and leaves ply at 4; a refused entry leaves board and
  // ply just before it.
  while (game.ply <= plies && game.ply < kMoveCapacity) {
    std::string entry = game.moves[static_cast<size_t>(game.ply)];  // a step rewrites nothing
    if (EndsMoves(entry)) break;
    const MoveState move = ProcessMove(game.board, entry, game.ply, kNone, nullptr, true);
    if (!move.ok()) break;
    ApplyMove(game.board, move);
    ++game.ply;
  }
  editor.sideToMove = game.ply % 2 == 0 ? 1 : 0;
  const int last = kAnnotationCapacity + 1;
  // At ply 4, annotations for plies 1 to 3 are passed and one for ply 4 stays next. The bound is
  // tested before the index, so a pointer of 102 reads nothing.
  while (game.annotationPointer >= 1 && game.annotationPointer <= last &&
         !game.annotations[static_cast<size_t>(game.annotationPointer)].empty() &&
         AnnotationPly(game.annotations[static_cast<size_t>(game.annotationPointer)]) < game.ply)
    ++game.annotationPointer;
}

void ClearGame(GameRecord& game, EditorState& editor) {
  // The lists go first, or the reset would find the old InitAnnotation and restore its board.
  EmptyLists(game);
  game.moveCount = 1;
  game.annotationCount = 0;
  ResetToInitialPosition(game, editor);
}

// The board annotation stored at ply 1 of the emptied game becomes the InitAnnotation:
// " 1  :Board = " turns into " 0  :Init  = ".
void StoreStartingBoard(GameRecord& game) {
  EmptyLists(game);
  game.moveCount = 1;
  game.ply = 1;
  game.annotationCount = 0;
  game.annotationPointer = 1;
  StoreAnnotation(game, "B");
  // Both texts are 10 characters long, so " = " and the board stay at the columns where
  // StoredBoard reads them.
  game.annotations[1].replace(0, 10, " 0  :Init ");
}

}  // namespace mdx
