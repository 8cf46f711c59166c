#pragma once
// A statistics search: where the report goes, whether file names and headings are listed,
// the search over the game files the pattern matches, the counts of the games that pass
// the criteria and the report of them.

#include <string>

#include "stats/selection.h"
#include "ui/pc/pc.h"
#include "ui/ui_context.h"

namespace mdx {

// Searches directory + the selection's pattern + ".GAM" and reports. The game files are
// read into a record of the search's own, so the game in memory is never touched. Returns
// when the report is done (or was skipped, or the destination prompt was cancelled); what
// went to the printer is then sent as one job. Failures leave as PcError (GameFileError
// naming the file for a game file that could not be read), the report file and the
// printer job dropped.
void RunStatsSearch(const Ui& ui, const std::string& directory, const Selection& selection,
                    const std::string& owner);

}  // namespace mdx
