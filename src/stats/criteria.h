#pragma once
// Which games a search keeps: the criteria of a selection tested on a game's headings.

#include <string_view>

#include "game/game_headings.h"
#include "stats/selection.h"

namespace mdx {

// The number a text starts with, as the old VAL read it: blanks skipped, a sign, digits,
// a decimal point and an exponent (E or D); 0 when the text starts with no number.
double LeadingNumber(std::string_view text);

// True when the game passes every criterion of the selection, in this order:
//   result: with the slot empty the unfinished games ("?") are left out, "All" keeps every
//     result, any other text keeps the games whose result is exactly that;
//   tournament, opening, opponent, owner: the heading (the owner line) in upper case
//     begins with the slot's text;
//   colour: heading 6 is exactly the slot's text;
//   ratings: the owner's rating R (heading 8) and the opponent's P (heading 4), each the
//     number the heading starts with (rounded, halves to even; any size), lie within
//     their base and ceiling and |P - R| within the difference limits; "Lower" also drops
//     the games with R < P, "Higher" those with R > P.
bool PassesCriteria(const Selection& selection, const GameHeadings& game);

}  // namespace mdx
