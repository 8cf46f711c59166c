// The entry point of the PDF module, the one name it exports: the program finds it with
// dlsym and gets the table of the renderer's functions.

#include "printout/pdf_module.h"

#include <exception>
#include <string>

#include "printout/pdf/pdf_pages.h"

namespace mdx {
namespace {

bool Render(std::string_view job, const PaperSize& paper, std::string* pdf, std::string* error) {
  try {
    *pdf = PdfPages(job, paper);
    return true;
  } catch (const std::exception& failure) {
    *error = failure.what();
    return false;
  }
}

constexpr PdfModule kModule{PaperOfTheSystem, FontOfThePages, Render};

}  // namespace
}  // namespace mdx

extern "C" __attribute__((visibility("default"))) const mdx::PdfModule* mdx_pdf_module() {
  return &mdx::kModule;
}
