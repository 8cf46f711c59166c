/*
 * Turns the counts of a finished search into a report, written line by line through the
 * ReportWriter. The selection and the tally are only read, so the search must have counted its
 * games before this is called. One code path serves every destination: onScreen() chooses between
 * clearing the window and a form feed, and decides whether the waits take effect.
 */
#include "stats/stats_report.h"

#include "base/text.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"

namespace mdx {

namespace {

constexpr int kSeparatorLength = 80;
constexpr int kRowsPerPage = 5;  // the screen waits after rows 3, 8, 13, ...
constexpr int kPageRow = 3;
constexpr const char* kFormFeed = "\f";

void Separator(ReportWriter& out) { out.line(std::string(kSeparatorLength, '-')); }

// On the screen, waits for a key or a click.
void Wait(ReportWriter& out, int mouseFlag) {
  if (out.onScreen()) ONEKEY2(Ui{out.pc(), mouseFlag});
}

// White comes first, then Black, as ResultCounts is indexed; the table's column titles rely on
// this order.
void BothSides(ReportWriter& out, const ResultCounts& counts) {
  for (const auto& side : counts) {
    out.zone();
    out.text(CountsText(side));
  }
}

}  // namespace

std::string CountsText(const std::array<long, 4>& counts) {
  return numberText(counts[0]) + "/" + numberText(counts[1]) + "/" + numberText(counts[2]) + "/" +
         numberText(counts[3]);
}

void WriteStatsReport(ReportWriter& out, int mouseFlag, const std::string& searched,
                      const Selection& selection, const std::string& owner, const Tally& tally) {
  // The head: on the screen a cleared window stands for the form feed.
  if (out.onScreen()) {
    out.pc().screen().clearWindow();
  } else {
    out.line(kFormFeed);
  }
  out.line("Results for filename = " + ShownName(searched));
  Separator(out);
  out.line("Search String(s)");
  for (const CriterionLine& criterion : kCriterionLines) {
    const std::string& text = selection.criteria[static_cast<size_t>(criterion.slot)];
    if (!text.empty()) out.line(criterion.label + text);
  }
  // The limits keep their values even when ratings are off, so the slot decides whether they are
  // shown.
  if (!selection.criteria[kSlotRatings].empty()) out.line(RatingsLine(owner, selection));
  Separator(out);
  Wait(out, mouseFlag);

  // The table.
  out.text("OPENING");
  out.zone();
  out.text("WHITE");
  out.zone();
  out.zone();
  out.line("BLACK");
  out.zone();
  out.text("Wins/Draws/Losses/Active");
  out.zone();
  out.line("Wins/Draws/Losses/Active");
  Separator(out);
  int slot = 0;
  for (const OpeningRow& row : tally.openings()) {
    ++slot;
    out.text(row.code);
    BothSides(out, row.counts);
    // slot counts from 1, so 3 % 5 and 8 % 5 both give 3. The wait comes while the row's line is
    // still open.
    if (slot % kRowsPerPage == kPageRow) Wait(out, mouseFlag);
    out.line();
  }
  Separator(out);

  // The totals.
  const ResultCounts& totals = tally.totals();
  out.text("Sub totals = ");
  BothSides(out, totals);
  out.line();
  std::array<long, 4> sums{};
  // Adds the two colours outcome by outcome: 3/1/0/0 and 2/0/1/0 give 5/1/1/0.
  for (size_t i = 0; i < sums.size(); ++i) sums[i] = totals[0][i] + totals[1][i];
  out.text("Totals = ");
  out.zone();
  out.text(CountsText(sums));
  out.zone();
  out.line("out of " + numberText(tally.games()) + " games");
  if (out.onScreen()) {
    Wait(out, mouseFlag);
  } else {
    out.line(kFormFeed);
  }
  // Goes straight to the screen, not through the writer, so it also appears after a printed or
  // filed report.
  out.pc().screen().print(" End of results print out!");
}

}  // namespace mdx
