/*
 * Prints the annotations that belong before a given ply of a listing. The listing makes one cursor
 * and asks for its plies in rising order; PrintAnnotationsAt prints while the cursor's annotation
 * stands at that ply and then steps on. A stored position is drawn as a board with a caption,
 * anything else as a line of text.
 */
#include "report/annotation_block.h"

#include <algorithm>

#include "base/text.h"
#include "game/annotation.h"
#include "report/printed_board.h"
#include "ui/input.h"

namespace mdx {

namespace {

constexpr size_t kTextStart = 5;  // the text begins at character 6

// "Position after ", the move number of the ply before the annotation, ") ", "..." when
// that ply is a Black move, and its text.
std::string Caption(const GameRecord& game, int ply) {
  // For an annotation at ply 5, before is 4, a Black ply, and (4 + 1) / 2 gives "Position after 2)
  // ..." and the text of ply 4.
  const int before = ply - 1;
  const bool black = before > 0 && before % 2 == 0;
  return "Position after " + numberText((before + 1) / 2) + ") " + (black ? "..." : "") +
         PlyText(game, PliesInGame(game), before);
}

void PrintAnnotation(ReportWriter& out, ReportSource& source, int index) {
  GameRecord& game = source.game;
  const std::string& annotation = game.annotations[static_cast<size_t>(index)];
  if (StoredPositionOf(annotation, index) == StoredPositionKind::Board) {
    // The board is replaced before PrintBoard, which is handed only the source, so a caller that
    // needs the old position must have saved it.
    game.board = StoredBoard(annotation);
    if (!out.onScreen()) {
      out.line();
      out.line();
    }
    PrintBoard(out, source, source.editor.boardTurned);
    out.line(Caption(game, AnnotationPly(annotation)));
    if (!out.onScreen()) {
      out.line();
      out.line();
    }
  } else {
    out.line();
    out.line();
    // substr throws when its start lies past the end, so an annotation shorter than the prefix
    // prints as a lone blank.
    out.line((annotation.size() > kTextStart ? annotation.substr(kTextStart) : "") + " ");
    out.line();
  }
  if (out.onScreen()) ONEKEY2(source.uiOn(out.pc()));
}

}  // namespace

AnnotationCursor::AnnotationCursor(const GameRecord& game) : game_(game), index_(1) {
  if (StoredPositionOf(game.annotations[1], 1) == StoredPositionKind::Start) index_ = 2;
}

bool AnnotationCursor::at(int ply) const {
  // A stored count outside the capacity is clamped, so index_ cannot run past the last slot.
  const int count = std::clamp(game_.annotationCount, 0, kAnnotationCapacity);
  if (index_ > count) return false;
  return AnnotationPly(game_.annotations[static_cast<size_t>(index_)]) == ply;
}

bool PrintAnnotationsAt(ReportWriter& out, ReportSource& source, AnnotationCursor& cursor,
                        int ply) {
  bool printed = false;
  while (cursor.at(ply)) {
    PrintAnnotation(out, source, cursor.index());
    cursor.next();
    printed = true;
  }
  return printed;
}

}  // namespace mdx
