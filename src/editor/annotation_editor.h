#pragma once
// The annotation editor of the game editing loop: it shows the annotation standing at the
// annotation pointer for this ply and lets the user go on past it, edit it or delete it,
// or, when none stands there, lets the user write a new one for this ply (a text, or "B",
// "BRD", "BOARD" for the position). It works in the message area with the arrow pointer.

#include "game/game_record.h"
#include "game/session.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// True when the annotation at the pointer stands at the current ply.
bool AnnotationAtThisPly(const GameRecord& game);

// One annotation: shown with " <(Q)uit>  (D)elete  (E)dit" (Q, Enter or any other answer
// goes on past it; E edits its text; D asks and deletes it, and on any answer but Y it
// stays to be shown again), or a new one written with the full-screen text editor. With
// 100 annotations a new one is refused with "Out of annotation space". In a silent jump
// (editor.gotoTarget negative) it writes and waits for nothing: an annotation here is
// passed, none is added.
void AnnotationEditor(const Ui& ui, GameRecord& game, const EditorState& editor);

}  // namespace mdx
