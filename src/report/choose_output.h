#pragma once
// The destination prompt every report starts with: the printer, a report file chosen with
// the file-name prompt (replaced, appended to or renamed when it exists), or the screen.

#include <optional>
#include <string>

#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// Asks " output to (P)rinter ,(F)ile or <(S)creen>" after the title the caller printed and
// returns the report's channel: 3 the printer, 1 the report file (open), 2 the screen
// (Enter, "S" and any other answer). Channel 1 is closed first if open. The file prompt
// uses the rows from the answer's row down to 25; the message area is the text window
// again afterwards. Escape, at the question, in the name or at the exists question, and a
// name left empty cancel: nothing is opened and nothing comes back.
std::optional<int> ChooseOutput(const Ui& ui, const std::string& directory,
                                const std::string& reportName, const std::string& extension);

}  // namespace mdx
