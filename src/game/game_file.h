#pragma once
// The game file: one plain-text file per game, lines ending in CR LF (a lone LF is read
// too), in this order:
//   8 heading lines, the owner name,
//   four number lines (" 3 ", "-3 "): annotation count, move count, annotation pointer, ply,
//   the annotations 1..count, the move entries 1..count (none for a count of 0 or below),
//   64 board lines, squares a1, b1, ..., h8, one square code each.
// Nothing here touches the screen; the messages and the redraw belong to the callers.
//
// Failures are PcError: a missing file 53; a file that ends early 62; a non-number in a
// number line 13; a number a 16-bit counter cannot hold 6; a counter that would index
// outside its list 9 (annotation count above 100, move count above 200, annotation
// pointer outside 0..101, ply outside 0..200). For 6, 9 and 13 the location is the line of
// the file that holds the value (10 to 13).

#include <string>
#include <string_view>

#include "game/game_record.h"

namespace mdx {

class Dos;

// File lines of the four counters.
inline constexpr int kAnnotationCountLine = 10;
inline constexpr int kMoveCountLine = 11;
inline constexpr int kAnnotationPointerLine = 12;
inline constexpr int kPlyLine = 13;

// A fresh record filled from the bytes of a game file. Counts of 0 or below read no lines
// and are kept as read; other values are taken as they are. Lines after the board are
// ignored. A board line that is empty gives an empty square; only its first character
// counts.
GameRecord ParseGameFile(std::string_view bytes);

// The bytes of the game file of a record. Fails with 9 (nothing produced) when a count
// would index outside its list.
std::string FormatGameFile(const GameRecord& game);

// Reads the game file at path (found without regard to letter case) into a fresh record.
// On failure nothing is returned, so the caller's game, name and path stay as they were:
//   ctx.game = ReadGameFile(dos, path); ctx.gameFilePath = path; ...
GameRecord ReadGameFile(Dos& dos, const std::string& path);

// Writes the record to path, replacing an existing file of that name (matched without
// regard to letter case, its spelling kept) only once the new one is complete: on any
// failure (a full disk 61, a read-only file 75, ...) the old file stays as it was.
void WriteGameFile(Dos& dos, const std::string& path, const GameRecord& game);

}  // namespace mdx
