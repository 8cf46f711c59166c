#include "game/game_operations.h"

#include "game/annotation.h"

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
  if (IsInitAnnotation(first)) {
    game.board = InitAnnotationBoard(first);
    game.annotationPointer = 2;
  } else {
    SetStartPosition(game.board);
  }
}

void ClearGame(GameRecord& game, EditorState& editor) {
  EmptyLists(game);
  game.moveCount = 1;
  game.annotationCount = 0;
  ResetToInitialPosition(game, editor);
}

void StoreStartingBoard(GameRecord& game) {
  EmptyLists(game);
  game.moveCount = 1;
  game.ply = 1;
  game.annotations[1] = InitAnnotation(game.board);
  game.annotationCount = 1;
  game.annotationPointer = 2;
}

}  // namespace mdx
