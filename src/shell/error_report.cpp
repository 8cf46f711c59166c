#include "shell/error_report.h"

#include <array>

#include "base/text.h"
#include "display/screen_colours.h"
#include "display/screen_layout.h"
#include "ui/input.h"
#include "ui/screen_write.h"

namespace mdx {

namespace {

struct ErrorText {
  int code;
  const char* message;
};

constexpr std::array<ErrorText, 17> kMessages = {{
    {5, "Illegal function call! "},
    {7, "Out of memory! "},
    {24, "Device Timeout! "},
    {25, "Device Fault! "},
    {27, "Out of Paper! "},
    {52, "Bad file name! "},
    {53, "File not found! "},
    {58, "File already exist! "},
    {61, "Disk is full.  Replace disk and try again. "},
    {62, "Input past end of file. "},
    {64, "Bad File name. "},
    {67, "DOS directory overflow.  Too many files. "},
    {68, "The device is unavailable!  Check its status. "},
    {71, "Disk error:  Disk not ready! "},
    {72, "Disk error: Disk-media error, try reformatting disk. "},
    {75, "Bad path"},
    {76, "Bad path"},
}};

// The report colours: "CGA" leaves them, "EGA" yellow-brown text, "Monochrome" blinking
// white on blue, anything else (the EGA text mode) blinking black on green.
ColourSetting ReportColours(std::string_view mode) {
  if (mode == "CGA") return {};
  if (mode == "EGA") return {6, -1};
  if (mode == "Monochrome") return {23, 1};
  return {16, 2};
}

}  // namespace

std::string ErrorMessage(int code, int location) {
  for (const auto& entry : kMessages) {
    if (entry.code == code) return entry.message;
  }
  return "Error #" + numberText(code) + " at line # " + numberText(location);
}

void ErrorReport(Pc& pc, std::string_view displayMode, const PcError& error,
                 std::string_view detail) {
  pc.channels().abandon(1);
  ClearMessageArea(pc, displayMode);
  ApplyColours(pc, ReportColours(displayMode));
  TextScreen& screen = pc.screen();
  screen.print(ErrorMessage(error.code(), error.location()));
  if (!detail.empty()) {
    const int row = screen.row(), col = screen.col();
    SelectMessageColours(pc, displayMode);
    WriteAt(pc, row + 1, 1, detail);
    ApplyColours(pc, ReportColours(displayMode));
    screen.locate(row, col);
  }
  PAUSE(pc);
}

}  // namespace mdx
