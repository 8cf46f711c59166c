#pragma once
// Printed jobs for printers of today: the one interface the reports, the printer channel
// and the print command use. A job is the bytes a report wrote for a dot-matrix printer
// (code page 437, ESC "-" 1 / 0 underlining, form feeds); it comes out as those bytes
// (raw), as UTF-8 text, or as PDF pages: 80 columns of DejaVu Sans Mono on the system's
// paper (libpaper; A4 when none is set), the underline drawn, a form feed a new page, and
// the board diagrams and the postcard's board drawn as boards with figurines.
//
// The PDF pages are made by a module loaded on the first use of PDF (printout/pdf_module.h),
// so that a run that never makes PDF maps none of cairo's libraries. Without it (a build
// without cairo, or the module's file missing) PDF is refused with a message that says
// where the module was looked for; the raw and text forms need no module.

#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/pc/printer.h"

namespace mdx {

// A job that cannot be made in the form asked for (no PDF module, cairo failing).
class PrintoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether PDF can be made: the PDF module loads (the first call loads it).
bool PdfAvailable();
// "" when PDF can be made, else why not, for a message ("PDF cannot be made: the PDF module
// is not installed (looked for ...)").
std::string PdfProblem();

struct PaperSize {
  double width = 595.276, height = 841.89;  // in PostScript points; A4
};
// The system's paper (PAPERSIZE, /etc/papersize), A4 when it names none libpaper knows or
// there is no PDF module.
PaperSize SystemPaper();

// The job as PDF pages on the paper. Throws PrintoutError.
std::string JobAsPdf(std::string_view job, const PaperSize& paper);

// The job in the format: raw as it is, text, or PDF on the system's paper. Throws
// PrintoutError. Fits the printer's JobRenderer.
std::string RenderJob(const std::string& job, PrintFormat format);

// "" when the pages are set in DejaVu Sans Mono, else what font stands in for it and
// what that means (the frames and figurines may be missing).
std::string PrintFontNote();

}  // namespace mdx
