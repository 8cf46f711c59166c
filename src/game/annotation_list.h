#pragma once
// The annotation list as the editor changes it: a new annotation goes in at the annotation
// pointer for the current ply, and one is deleted. Both keep the list to entries 1 to
// annotationCount, in ply order, with the InitAnnotation first, whatever counters a game
// file brought; entry 101 stays empty.

#include <string_view>

#include "game/game_record.h"

namespace mdx {

// True when no annotation can be added (100 in use).
bool AnnotationListFull(const GameRecord& game);

// Stores a new annotation for the current ply. Trailing blanks are removed; "B", "BRD" or
// "BOARD" in any case makes a BoardAnnotation of the board in memory; an empty text or one
// that begins with a control character stores nothing. The annotation goes in at the
// pointer, those from there on moving up one place; the place is limited to the entries a
// new one may take, from 1 (2 behind an InitAnnotation) to annotationCount + 1, and the
// pointer then stands just past it. Returns false (nothing changed) when nothing was
// stored, or when the list is full.
bool StoreAnnotation(GameRecord& game, std::string_view text);

// Deletes annotation `index` when it is one of entries 1 to annotationCount: those after
// it move down one place, the last entry becomes empty and the count drops by one. The
// pointer is not moved. Returns false (nothing changed) for any other index.
bool DeleteAnnotation(GameRecord& game, int index);

}  // namespace mdx
