/*
 * Inserts and deletes entries by shifting their neighbours in the fixed array, then brings the
 * count into step. Both operations work on a count clamped to the array, so a negative or
 * oversized counter cannot lead the shifts outside it.
 */
#include "game/annotation_list.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "game/annotation.h"

namespace mdx {

namespace {

// The count as the list can hold it: a game file may say anything from -32768 to 100.
int CountInUse(const GameRecord& game) {
  return std::clamp(game.annotationCount, 0, kAnnotationCapacity);
}

bool IsBoardWord(std::string_view upper) {
  return upper == "B" || upper == "BRD" || upper == "BOARD";
}

}  // namespace

bool AnnotationListFull(const GameRecord& game) {
  return game.annotationCount >= kAnnotationCapacity;
}

bool StoreAnnotation(GameRecord& game, std::string_view text) {
  const std::string trimmed = trimRight(text);
  std::string body;
  if (IsBoardWord(upperCase(trimmed))) {
    // The text is taken from the board as it stands now; later moves do not alter it.
    body = BoardAnnotation(game.board);
  } else if (trimmed.empty() || static_cast<unsigned char>(trimmed[0]) < ' ') {
    return false;
  } else {
    body = trimmed;
  }
  if (AnnotationListFull(game)) return false;

  const int count = CountInUse(game);
  const bool start =
      count >= 1 && StoredPositionOf(game.annotations[1], 1) == StoredPositionKind::Start;
  // With 3 entries, a pointer of 9 gives place 4 and a pointer of 0 gives 1, or 2 behind a
  // starting position. A start entry implies a count of at least 1, so the limits never cross.
  const int place = std::clamp(game.annotationPointer, start ? 2 : 1, count + 1);
  // Runs from the top down so that no entry is overwritten before it has moved.
  for (int i = count; i >= place; --i)
    game.annotations[static_cast<size_t>(i + 1)] =
        std::move(game.annotations[static_cast<size_t>(i)]);
  game.annotations[static_cast<size_t>(place)] = AnnotationPrefix(game.ply) + body;
  game.annotationCount = count + 1;
  game.annotationPointer = place + 1;
  return true;
}

bool DeleteAnnotation(GameRecord& game, int index) {
  const int count = CountInUse(game);
  if (index < 1 || index > count) return false;
  for (int i = index; i < count; ++i)
    game.annotations[static_cast<size_t>(i)] =
        std::move(game.annotations[static_cast<size_t>(i + 1)]);
  // A moved-from string has no guaranteed content, so the vacated last entry is cleared
  // explicitly.
  game.annotations[static_cast<size_t>(count)].clear();
  game.annotationCount = count - 1;
  return true;
}

}  // namespace mdx
