#pragma once
// The printer (channel 3). Output is collected and sent as one job by flush(), which the
// shell calls when a report returns to its menu and at exit; a report abandoned by an
// error discards what it wrote, so no half report is ever printed. Where it goes comes
// from MARDOVEX_PRINTER: a path (appended to) or "|command" (each job on the standard
// input of the command, run by /bin/sh in a process group of its own, its output
// discarded); the default is "|lp". An empty destination keeps the jobs in memory (tests
// read them with sent()).
//
// A job is sent in one of three forms (MARDOVEX_PRINT_FORMAT): raw, the reports' own
// bytes for a dot-matrix printer (code page 437, underline sequences, form feeds); text,
// UTF-8 without printer codes; pdf, pages laid out for a printer of today. Text and PDF
// come from a renderer the program hands in, so this layer knows no page layout.
//
// Sending fails with 68 when the printer cannot be reached (a command that cannot run, a
// path that cannot be opened), 25 when it refuses the job (a command that exits non-zero
// or leaves without reading it, a write that fails) and 24 when a command has not read the
// job and exited within the time limit (its process group is killed, so nothing is left
// waiting). A job that fails part-way through a path leaves nothing of itself there: the
// file is cut back to its old length (a file the job created is removed).

#include <functional>
#include <string>

namespace mdx {

inline constexpr int kPrinterTimeoutMs = 30000;

enum class PrintFormat { Raw, Text, Pdf };

// Turns a finished job's bytes into the format asked for (never called for Raw); throws a
// std::exception when it cannot.
using JobRenderer = std::function<std::string(const std::string& job, PrintFormat format)>;

// Whether PDF can be made: "" when it can, else why not (for a message). Asked only when a
// choice depends on it, since the answer loads the PDF renderer.
using PdfCheck = std::function<std::string()>;

// Where jobs go and in which form, from MARDOVEX_PRINTER and MARDOVEX_PRINT_FORMAT (null
// or empty when unset). The default printer "|lp" gets PDF (told to the spooler as such)
// when PDF can be made, else the raw bytes; a path or an explicit "|command" keeps the raw
// bytes unless a format is set. error says why the settings cannot be used.
//
// For the default printer without a format, whether PDF can be made is left to the first
// job (Printer::preferPdf), so that a run that prints nothing never loads the renderer:
// pdfDestination is then where PDF goes, and destination and format what goes when it
// cannot be made.
struct PrinterChoice {
  std::string destination;
  PrintFormat format = PrintFormat::Raw;
  std::string pdfDestination;
  std::string error;
};
PrinterChoice ChoosePrinter(const char* printer, const char* format, const PdfCheck& pdfProblem);
// "pdf", "text" or "raw" (any case) as a format; false for any other text.
bool ParsePrintFormat(const std::string& text, PrintFormat& format);

class Printer {
 public:
  explicit Printer(std::string destination, int timeoutMs = kPrinterTimeoutMs,
                   PrintFormat format = PrintFormat::Raw, JobRenderer renderer = {})
      : destination_(std::move(destination)),
        timeoutMs_(timeoutMs),
        format_(format),
        renderer_(std::move(renderer)) {}
  void write(const std::string& bytes) { pending_ += bytes; }
  bool hasPending() const { return !pending_.empty(); }
  // Sends what was collected as one job, in the printer's format (a job that cannot be
  // rendered fails with 68). The job is dropped even when sending fails, so a failed job
  // is never sent twice.
  void flush();
  // From the first job on, PDF to pdfDestination when pdfProblem() says it can be made
  // (asked once, at that job), else this printer's own destination and format.
  void preferPdf(std::string pdfDestination, PdfCheck pdfProblem) {
    pdfDestination_ = std::move(pdfDestination);
    pdfProblem_ = std::move(pdfProblem);
  }
  // Drops what was collected without sending it.
  void discard() { pending_.clear(); }
  const std::string& destination() const { return destination_; }
  PrintFormat format() const { return format_; }
  // The jobs sent to an in-memory printer, one after the other.
  const std::string& sent() const { return sent_; }

 private:
  std::string destination_;
  int timeoutMs_;
  PrintFormat format_;
  JobRenderer renderer_;
  std::string pdfDestination_;
  PdfCheck pdfProblem_;
  std::string pending_;
  std::string sent_;
};

}  // namespace mdx
