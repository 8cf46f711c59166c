#pragma once
// The one question asked before the game in memory is given up (Quit, closing the window,
// File > Open, Edit > New, Edit > Document, reading another game, the options' restart)
// while it has changes not saved.

#include <string_view>

#include "game/session.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

inline constexpr std::string_view kDropQuestion =
    "The game in memory has changes not saved! Drop them (Y/<N>)? ";

// True when the game may go: it has no changes not saved, or the user answered Y (a key or
// a click on it) to kDropQuestion, asked at row 20 of a cleared message area. Any other
// answer, Enter and Escape included, keeps the game.
bool MayDropGame(const Ui& ui, const GameContext& ctx);

}  // namespace mdx
