#pragma once
// The move number a goto or jump replays to.

#include <string>
#include <string_view>

#include "game/session.h"
#include "ui/pc/pc.h"

namespace mdx {

// The numeric value of a typed line as the old BASIC VAL read it: leading blanks skipped,
// an optional sign, digits and a decimal fraction; 0 when no number starts the line.
double NumericValue(std::string_view text);

// The target ply for a typed move number: White's ply of that move (halves round to even);
// 0 or an empty line gives the memorized ply. A target past the game becomes White's ply of
// its last move pair; one below 1 becomes 0.
int GotoTargetFor(std::string_view typed, int memorizedPly, int moveCount);

// Asks "Goto/Jump to move #" in the message area and returns the target ply.
int GotoPrompt(Pc& pc, const GameContext& ctx, const Settings& settings);

// "(target + 1) / 2" as the message shows it for a target of 0 or more: " 3 " for 5,
// " .5 " for 0.
std::string MoveNumberOfTarget(int target);

}  // namespace mdx
