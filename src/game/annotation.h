#pragma once
// Annotation lines: the ply number as a number text padded to four characters, ":", the
// text. Two kinds carry a whole position as a 64-character board string: the
// BoardAnnotation ("Board = " + board) and the InitAnnotation (" 0  :Init  = " + board,
// always annotation 1), which fixes the game's starting position.

#include <string>
#include <string_view>

#include "rules/board.h"

namespace mdx {

// " 1  :", " 12 :", " 105:" (a blank or "-", the digits, blanks up to four characters, ":").
std::string AnnotationPrefix(int ply);

// The ply an annotation stands at: the leading number (blanks skipped, reading stops at
// the first character that is not a digit). An empty entry, or one without digits, is 0.
int AnnotationPly(std::string_view annotation);

// The text of a board annotation, to be stored after a prefix: "Board = " + board string.
std::string BoardAnnotation(const Board& board);

// The whole InitAnnotation line: " 0  :Init  = " + board string (77 characters).
std::string InitAnnotation(const Board& board);

// True when an annotation carries a stored position: annotation 1 (index, counted from 1)
// beginning " 0  :Init  = ", or any annotation with ":Board = " at characters 5 to 13. A
// comment that merely begins "Init..." or "Board..." is text.
bool IsStoredPosition(std::string_view annotation, int index);

// The board text of a stored position as it stands: characters 14 to the end of the line,
// of any length ("" for a shorter annotation).
std::string_view StoredPositionText(std::string_view annotation);

// The position a stored position (a board or the starting position) carries: the first 64
// characters of its board text, a missing character or one that is no square code giving an
// empty square.
Board StoredBoard(std::string_view annotation);

// Which stored position an annotation is, by the one test used everywhere: annotation 1
// beginning " 0  :Init  = " is the game's starting position; any annotation with
// ":Board = " at characters 5 to 13 is a board. Anything else, a comment such as
// "Board 3 won" or "Init..." included, is text. The position itself is read with
// StoredBoard.
enum class StoredPositionKind { None, Start, Board };
StoredPositionKind StoredPositionOf(std::string_view annotation, int index);

}  // namespace mdx
