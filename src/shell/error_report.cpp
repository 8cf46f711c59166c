/*
 * Shows a failure to the user and waits for a key. ErrorReport gets its text from the code table
 * through ErrorMessage and its colours from the display mode; FileErrorDetail makes the optional
 * second line, which the caller passes in.
 */
#include "shell/error_report.h"

#include <array>

#include "base/text.h"
#include "display/screen_colours.h"
#include "display/screen_layout.h"
#include "ui/input.h"
#include "ui/pc/cp437.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

struct ErrorText {
  int code;
  const char* message;
};

// The order of the rows does not matter as long as each code appears once: the lookup stops at the
// first match.
constexpr std::array<ErrorText, 17> kMessages = {{
    {kErrorIllegalFunctionCall, "Illegal function call! "},
    {kErrorOutOfMemory, "Out of memory! "},
    {kErrorDeviceTimeout, "Device Timeout! "},
    {kErrorDeviceFault, "Device Fault! "},
    {kErrorOutOfPaper, "Out of Paper! "},
    {kErrorBadFileName, "Bad file name! "},
    {kErrorFileNotFound, "File not found! "},
    {kErrorFileAlreadyExists, "File already exist! "},
    {kErrorDiskFull, "Disk is full.  Replace disk and try again. "},
    {kErrorInputPastEnd, "Input past end of file. "},
    {kErrorMalformedFileName, "Bad File name. "},
    {kErrorTooManyFiles, "DOS directory overflow.  Too many files. "},
    {kErrorDeviceUnavailable, "The device is unavailable!  Check its status. "},
    {kErrorDiskNotReady, "Disk error:  Disk not ready! "},
    {kErrorDiskMedia, "Disk error: Disk-media error, try reformatting disk. "},
    {kErrorNoAccess, "Bad path"},
    {kErrorPathNotFound, "Bad path"},
}};

// The report colours: "CGA" leaves them, "EGA" yellow-brown text, "Monochrome" blinking
// white on blue, any other (the EGA text mode, or none set up yet) blinking black on green.
ColourSetting ReportColours(DisplayMode mode) {
  if (mode == DisplayMode::Cga) return {};
  if (mode == DisplayMode::Ega) return {6, -1};
  if (mode == DisplayMode::Monochrome) return {23, 1};
  return {16, 2};
}

}  // namespace

std::string ErrorMessage(int code, int location) {
  for (const auto& entry : kMessages) {
    if (entry.code == code) return entry.message;
  }
  return "Error #" + numberText(code) + " at line # " + numberText(location);
}

std::string FileErrorDetail(const PcError& error) {
  // The cast gives null for a PcError that is not a FileError, which is how a failure without a
  // path is told apart.
  const auto* fileError = dynamic_cast<const FileError*>(&error);
  if (fileError == nullptr) return "";
  std::string detail = ShownName(fileError->path());
  if (!fileError->note().empty()) detail += ": " + ShownName(fileError->note());
  return detail;
}

void ErrorReport(const Ui& ui, const PcError& error, std::string_view detail) {
  // The file channel is given up before anything is drawn, so it does not wait for the key press.
  ui.pc.channels().abandon(kChannelFile);
  ClearMessageArea(ui);
  ApplyColours(ui.pc, ReportColours(ui.displayMode));
  TextScreen& screen = ui.pc.screen();
  screen.print(ErrorMessage(error.code(), error.location()));
  if (!detail.empty()) {
    // The cursor position right after the message is noted here and restored below, along with the
    // report colours, so that PAUSE starts from the same state with or without a detail.
    const int row = screen.row(), col = screen.col();
    SelectMessageColours(ui);
    WriteAt(ui.pc, row + 1, 1, detail);
    ApplyColours(ui.pc, ReportColours(ui.displayMode));
    screen.locate(row, col);
  }
  PAUSE(ui.pc);
}

}  // namespace mdx
