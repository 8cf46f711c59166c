// The display line of the settings file: the names read in any letter case, and the names
// written back.

#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/display_mode_print.h"
#include "support/keyed_pc.h"

namespace mdx {
namespace {

using test::KeyedPc;

// A whole settings file in which only the display line varies. It serves as input and as expected
// output, so its line ends and the blanks around the numbers must match what WriteSettingsFile
// writes.
std::string SettingsWithMode(const std::string& mode) {
  return "./\r\nAnn\r\n" + mode + "\r\nNone\r\n 0 \r\n 4 \r\n 1 \r\n 63 \r\n 0 \r\n 3 \r\n 6 \r\n";
}

// Names match in any letter case, "Vga" counts as Ega, and anything else becomes Monochrome, even
// " EGA" with its leading blank. The asWritten flag is true only for the exact spelling that would
// be written back.
TEST(SettingsFile, DisplayLineReadAndWrittenBack) {
  struct Case {
    const char* line;
    DisplayMode mode;
    bool asWritten;
    const char* written;
  } cases[] = {
      {"Monochrome", DisplayMode::Monochrome, true, "Monochrome"},
      {"EGA text mode", DisplayMode::EgaText, true, "EGA text mode"},
      {"CGA", DisplayMode::Cga, true, "CGA"},
      {"EGA", DisplayMode::Ega, true, "EGA"},
      {"ega", DisplayMode::Ega, false, "EGA"},
      {"Vga", DisplayMode::Ega, false, "EGA"},
      {"cga", DisplayMode::Cga, false, "CGA"},
      {"EGA TEXT MODE", DisplayMode::EgaText, false, "EGA text mode"},
      {"", DisplayMode::Monochrome, false, "Monochrome"},
      {"MONO", DisplayMode::Monochrome, false, "Monochrome"},
      {"Hercules", DisplayMode::Monochrome, false, "Monochrome"},
      {"MONOCHROME", DisplayMode::Monochrome, false, "Monochrome"},
      {" EGA", DisplayMode::Monochrome, false, "Monochrome"},
  };
  for (const auto& c : cases) {
    KeyedPc t;
    t.fs->replaceFile("/work/mardovex.dat", SettingsWithMode(c.line));
    const SettingsRead read = ReadSettingsFile(t.pc.channels());
    // An unknown or empty mode name is not a read error; it shows only in displayModeAsWritten.
    EXPECT_EQ(read.errorCode, 0) << c.line;
    EXPECT_EQ(read.settings.displayMode, c.mode) << c.line;
    EXPECT_EQ(read.displayModeAsWritten, c.asWritten) << c.line;
    // Writing puts the standard name in place of the one read, "EGA" for "Vga", and must leave the
    // other lines as they were.
    WriteSettingsFile(t.pc.channels(), read.settings);
    EXPECT_EQ(t.fs->readFile("/work/mardovex.dat"), SettingsWithMode(c.written)) << c.line;
  }
}

}  // namespace
}  // namespace mdx
