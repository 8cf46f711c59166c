#include "game/game_changes.h"

namespace mdx {

namespace {

// What a save writes of the game, beside the counters and board it was saved at.
bool SameContent(const GameRecord& a, const GameRecord& b) {
  return a.headings == b.headings && a.ownerName == b.ownerName && a.moves == b.moves &&
         a.annotations == b.annotations && a.annotationCount == b.annotationCount &&
         a.moveCount == b.moveCount;
}

}  // namespace

bool HasUnsavedChanges(const GameContext& ctx) {
  return ctx.editor.boardEdited || !SameContent(ctx.game, ctx.kept);
}

void MarkKept(GameContext& ctx) {
  ctx.kept = ctx.game;
  ctx.editor.boardEdited = false;
}

}  // namespace mdx
