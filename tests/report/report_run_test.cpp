// A report from its title to its return: one printer job when it returns, none when it
// fails, nothing at all when the destination is cancelled.

#include "report/report_run.h"

#include <gtest/gtest.h>

#include "report/report_rig.h"
#include "support/error_code.h"

namespace mdx::test {
namespace {

TEST(RunReport, AFailedReportSendsNothingAndTheNextSendsItsOwn) {
  ReportRig rig("PP<Esc>");
  const auto failing = [](ReportWriter& out, ReportSource&) {
    out.line("half a report");
    RaiseError(61);
  };
  EXPECT_EQ(ErrorCodeOf([&] { RunReport(rig.t->pc, rig.session, "Game", "X", failing); }), 61);
  EXPECT_FALSE(rig.t->pc.printer().hasPending());
  RunReport(rig.t->pc, rig.session, "Game", "X",
            [](ReportWriter& out, ReportSource&) { out.line("whole report"); });
  EXPECT_EQ(rig.t->printed(), "whole report\r\n");
  bool ran = false;
  RunReport(rig.t->pc, rig.session, "Game", "X", [&](ReportWriter&, ReportSource&) { ran = true; });
  EXPECT_FALSE(ran) << "Escape at the destination cancels";
}

}  // namespace
}  // namespace mdx::test
