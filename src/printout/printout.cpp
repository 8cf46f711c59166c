/*
 * Returns a print job as its own bytes, as text or as PDF pages. Raw and text are made without the
 * PDF module, while everything about PDF goes through Pdf(), which loads the module's function
 * table once and keeps the outcome. Whichever PDF function is called first therefore pays for the
 * load, and the later ones share its table or its problem.
 */
#include "printout/printout.h"

#include "module/module_loader.h"
#include "printout/job_text.h"
#include "printout/pdf_module.h"

namespace mdx {

namespace {

struct LoadedPdf {
  const PdfModule* module = nullptr;
  std::string problem;  // why there is no module
};

// The PDF module, loaded on the first call (and only tried once a run).
const LoadedPdf& Pdf() {
  static const LoadedPdf loaded = [] {
    LoadedPdf pdf;
#ifndef MDX_HAVE_PDF_MODULE
    pdf.problem = "this build cannot make PDF (it was built without cairo)";
#else
    const ModuleLoad load = LoadModule(kPdfModuleFile, kPdfModuleEntry);
    if (load.outcome == ModuleLoad::Outcome::Loaded)
      pdf.module = reinterpret_cast<PdfModuleEntry>(load.entry)();
    // Testing the table instead of the load outcome also covers an entry that returns null, so a
    // null module comes with a non-empty problem.
    if (pdf.module == nullptr) pdf.problem = "PDF cannot be made: " + ModuleProblem(load, "PDF");
#endif
    return pdf;
  }();
  return loaded;
}

}  // namespace

std::string PdfProblem() { return Pdf().problem; }

bool PdfAvailable() { return Pdf().module != nullptr; }

PaperSize SystemPaper() {
  const PdfModule* module = Pdf().module;
  return module != nullptr ? module->systemPaper() : PaperSize{};
}

std::string PrintFontNote() {
  const PdfModule* module = Pdf().module;
  return module != nullptr ? module->fontNote() : "";
}

std::string JobAsPdf(std::string_view job, const PaperSize& paper) {
  const PdfModule* module = Pdf().module;
  if (module == nullptr) throw PrintoutError(Pdf().problem);
  std::string pdf, error;
  // The module signals failure by its return value; here that becomes an exception again, and a
  // partly filled pdf is dropped.
  if (!module->render(job, paper, &pdf, &error)) throw PrintoutError(error);
  return pdf;
}

std::string RenderJob(const std::string& job, PrintFormat format) {
  switch (format) {
    case PrintFormat::Raw:
      return job;
    case PrintFormat::Text:
      return JobAsText(job);
    case PrintFormat::Pdf:
      return JobAsPdf(job, SystemPaper());
  }
  return job;
}

}  // namespace mdx
