#include "shell/error_report.h"

#include <array>

#include "base/text.h"
#include "display/screen_colours.h"
#include "display/screen_layout.h"
#include "ui/input.h"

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

void ErrorReport(Pc& pc, DisplayMode displayMode, const PcError& error) {
  pc.channels().abandon(1);
  ClearMessageArea(pc, displayMode);
  ApplyColours(pc, ReportColours(displayMode));
  pc.screen().print(ErrorMessage(error.code(), error.location()));
  PAUSE(pc);
}

}  // namespace mdx
