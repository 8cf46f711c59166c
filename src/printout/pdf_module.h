#pragma once
// The PDF renderer is a module of its own (mardovex-pdf.so), loaded on the first use of PDF:
// cairo, fontconfig and libpaper (and the libraries they pull in, X11's among them) are
// mapped only by a run that makes PDF. This is what the program and the module share: the
// module's one entry point and the table of what it does. Nothing thrown crosses between
// the two; a failure comes back as its message.

#include <string>
#include <string_view>

#include "printout/printout.h"

namespace mdx {

inline constexpr const char* kPdfModuleFile = "mardovex-pdf.so";
inline constexpr const char* kPdfModuleEntry = "mdx_pdf_module";

struct PdfModule {
  PaperSize (*systemPaper)();
  std::string (*fontNote)();
  // The job as PDF pages in *pdf; false with the reason in *error.
  bool (*render)(std::string_view job, const PaperSize& paper, std::string* pdf,
                 std::string* error);
};
using PdfModuleEntry = const PdfModule* (*)();

}  // namespace mdx
