#pragma once
// The statistics report: the file searched, the criteria, then the counts for each
// opening code by colour and result, the sub totals and the totals. On the screen it
// waits for a key or click where a page is full; on the printer and in a file it starts
// and ends with a form feed.

#include <string>

#include "report/report_writer.h"
#include "stats/selection.h"
#include "stats/tally.h"

namespace mdx {

// The four counts of one side, each a number text, separated by "/": " 3 / 1 / 0 / 0 ".
std::string CountsText(const std::array<long, 4>& counts);

// Writes the report of a search of `searched` (directory + pattern + ".GAM") to the
// writer's channel; the ratings line names the owner.
void WriteStatsReport(ReportWriter& out, int mouseFlag, const std::string& searched,
                      const Selection& selection, const std::string& owner, const Tally& tally);

}  // namespace mdx
