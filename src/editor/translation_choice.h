#pragma once
// Choosing the notation typed moves are rewritten into (the translation in memory; the
// settings file keeps its own until the options screen writes it).

#include <string>
#include <string_view>

#include "game/session.h"
#include "ui/pc/pc.h"

namespace mdx {

// The translation one step up (+1, Up arrow) or down (-1, Down arrow) from a current one,
// in the order None, Long algebraic, English algebraic, Computer algebraic, English
// descriptive, International numeric, wrapping at both ends. An unknown name counts as None.
std::string StepTranslation(std::string_view current, int step);

// Up and Down arrows step through the translations in the message area until Enter; the
// choice is settings.translation.
void ChooseTranslation(Pc& pc, Settings& settings);

}  // namespace mdx
