#pragma once
// The annotations woven into the move listings: a cursor over the game's annotations in
// their order, and the block printed for each (a comment, or a board diagram with its
// caption).

#include "report/report_source.h"
#include "report/report_writer.h"

namespace mdx {

// The annotations in the order they are stored, starting after the game's stored starting
// position (which stands at ply 0 and is never met). An annotation whose ply is never met
// holds back the ones after it, as in the editor.
class AnnotationCursor {
 public:
  explicit AnnotationCursor(const GameRecord& game);
  // True when the annotation under the cursor stands at the ply.
  bool at(int ply) const;
  int index() const { return index_; }
  void next() { ++index_; }

 private:
  const GameRecord& game_;
  int index_;
};

// Prints every annotation that stands at the ply, in order, and moves the cursor past
// them; true when there was one. A board annotation puts its position into the game's
// board (the listing restores it at its end). On the screen each block waits for a key or
// a click.
bool PrintAnnotationsAt(ReportWriter& out, ReportSource& source, AnnotationCursor& cursor, int ply);

}  // namespace mdx
