#pragma once
// One square of a printed board diagram, for the printer and report files. Black's pieces
// are underlined with the printer's control sequences.

#include <string>

#include "rules/board.h"

namespace mdx {

inline constexpr char kUnderlineOff[] = {'\x1b', '-', '\0'};
inline constexpr char kUnderlineOn[] = {'\x1b', '-', '\x01'};

// Underline off, underline on for a Black piece, the piece letter (a blank for an empty
// square, nothing for an unknown code), underline off.
std::string PrintedCell(SquareCode code);

}  // namespace mdx
