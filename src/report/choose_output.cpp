#include "report/choose_output.h"

#include "base/text.h"
#include "display/board_drawing.h"
#include "display/screen_layout.h"
#include "files/file_prompt.h"
#include "printout/printout.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"
#include "ui/pc/error.h"

namespace mdx {

namespace {

constexpr char kEscape = 27;

bool IsEscape(const std::string& key) { return !key.empty() && key[0] == kEscape; }
char Answer(const std::string& key) { return key.empty() ? '\0' : upperChar(key[0]); }

// The message area is the text window again however the file prompt ends.
class FilePromptWindow {
 public:
  explicit FilePromptWindow(Pc& pc) : pc_(pc) {
    pc.screen().setWindow(pc.screen().row(), kMessageBottom);
  }
  ~FilePromptWindow() { pc_.screen().setWindow(kMessageTop, kMessageBottom); }
  FilePromptWindow(const FilePromptWindow&) = delete;
  FilePromptWindow& operator=(const FilePromptWindow&) = delete;

 private:
  Pc& pc_;
};

// The directory is joined as it stands, so it must already end in its separator.
std::string FileName(const FileSpec& file) {
  // As on the old system, a name ending in a bare "." has no extension.
  return file.directory + file.name + (file.extension.empty() ? "" : "." + file.extension);
}

// A report file named *.PDF (any case) is kept as PDF pages, where this build makes PDF.
bool IsPdfName(const std::string& path) {
  return path.size() >= 4 && upperCase(path.substr(path.size() - 4)) == ".PDF" && PdfAvailable();
}

std::string PdfOfReport(const std::string& job) {
  try {
    return JobAsPdf(job, SystemPaper());
  } catch (const PrintoutError&) {
    RaiseError(kErrorDeviceUnavailable);
  }
}

std::optional<int> ChooseFile(const Ui& ui, FileSpec file) {
  TextScreen& screen = ui.pc.screen();
  FilePromptWindow window(ui.pc);
  for (;;) {
    screen.clearWindow();
    screen.printLine("Output results to " + file.directory);
    const FileSpec picked = DOSFILES(ui, file);
    if (picked.cancelled() || picked.name.empty()) return std::nullopt;
    file = picked;
    const std::string path = FileName(file);
    OpenMode mode = OpenMode::Output;
    if (ui.pc.dos().fileExists(path)) {
      screen.print(LinkNote(ui.pc, path) +
                   " exists. (A)ppend, (R)eplace old file, or (N)ew filename");
      const std::string key = ONEKEY2(ui);
      if (IsEscape(key)) return std::nullopt;
      const char answer = Answer(key);
      if (answer != 'A' && answer != 'R') continue;
      // Pages cannot be added to a PDF file by appending bytes: another name is asked.
      if (answer == 'A' && IsPdfName(path)) {
        ui.pc.beep();
        continue;
      }
      if (answer == 'A') mode = OpenMode::Append;
    }
    try {
      ui.pc.channels().open(kChannelFile, path, mode);
    } catch (const FileError& refused) {
      // A link that may not be written through (dangling, or another user's): said here,
      // and another name asked for, so that no report is lost to it.
      if (refused.note().empty()) throw;
      screen.print(" is " + ShownName(refused.note()) + ". (N)ew filename");
      if (IsEscape(ONEKEY2(ui))) return std::nullopt;
      continue;
    }
    if (IsPdfName(path)) ui.pc.channels().renderOnClose(kChannelFile, PdfOfReport);
    return kChannelFile;
  }
}

}  // namespace

std::optional<int> ChooseOutput(const Ui& ui, const std::string& directory,
                                const std::string& reportName, const std::string& extension) {
  ui.pc.screen().printLine(" output to (P)rinter ,(F)ile or <(S)creen>");
  const std::string key = ONEKEY2(ui);
  ui.pc.channels().closeIfOpen(kChannelFile);
  if (IsEscape(key)) return std::nullopt;
  switch (Answer(key)) {
    case 'P':
      return kChannelPrinter;
    case 'F':
      return ChooseFile(ui, FileSpec{directory, reportName, extension});
    default:
      return kChannelScreen;
  }
}

}  // namespace mdx
