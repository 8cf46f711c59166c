#pragma once
// The statistics assembler: the selection screen on which the user turns specifiers on
// and off and gives their values, the confirmation before a search, and the searches.

#include <string>

#include "game/session.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// Runs the selection screen in the message window until the user quits. The selection
// starts empty and lasts until then. A directory given at a search's name prompt becomes
// settings.gameDirectory. `owner` is the owner line of the game in memory, which the
// ratings entries and the ratings line name. Failures leave as PcError.
void AssembleStatistics(const Ui& ui, Settings& settings, const std::string& owner);

}  // namespace mdx
