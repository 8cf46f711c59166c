#pragma once
// The renderer inside the PDF module (printout/pdf_module.h): the system's paper, the font
// that sets the pages, and the pages themselves, drawn with cairo.

#include <string>
#include <string_view>

#include "printout/printout.h"

namespace mdx {

// The system's paper (PAPERSIZE, /etc/papersize), A4 when it names none libpaper knows.
PaperSize PaperOfTheSystem();

// "" when the pages are set in DejaVu Sans Mono, else what font stands in for it.
std::string FontOfThePages();

// The job as PDF pages on the paper. Throws PrintoutError.
std::string PdfPages(std::string_view job, const PaperSize& paper);

}  // namespace mdx
