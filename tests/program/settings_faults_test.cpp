// Settings files that are short or malformed, and display modes the screen cannot show.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "program/settings_fixture.h"
#include "support/program_run.h"

namespace mdx::test {
namespace {

TEST(SettingsFaults, ReportedThenStartUpCompletesWithDefaultsForTheRest) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
    const char* directoryShown;
  } cases[] = {
      {"short", "games/\r\nAnn\r\nMonochrome\r\n",
       "Input past end of file.  Press any key to continue", "games/*"},
      {"empty", "", "Input past end of file.  Press any key to continue", "./*"},
      {"not a number", "games/\r\n\r\nMonochrome\r\nNone\r\n 0 \r\n four \r\n",
       "Error # 13  at line #  6  Press any key to continue", "games/*"},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    run.writeFile("mardovex.dat", c.bytes);
    EXPECT_EQ(run.run(""), 3) << c.name;
    EXPECT_EQ(run.text(20, 1, static_cast<int>(std::string(c.message).size())), c.message)
        << c.name << "\n"
        << run.screenText();
    // After a key the main menu works as after a normal start.
    EXPECT_EQ(run.run("x"), 3);
    EXPECT_EQ(run.row(20).substr(0, kHeader.size()), kHeader) << c.name << "\n" << run.screenText();
    EXPECT_EQ(run.text(20, 38, static_cast<int>(std::string(c.directoryShown).size())),
              c.directoryShown)
        << c.name;
    EXPECT_EQ(run.text(18, 1, 5), "  a  ");
    EXPECT_EQ(run.run("xQ<CR>"), 0) << c.name;
    EXPECT_EQ(run.readFile("mardovex.dat"), c.bytes) << "a failed read never rewrites the file";
  }
}

// A fault further down the file is reported before the display is set up: a mode named as
// the program writes it gives its report colours, any other spelling those of no mode yet
// (cleared in the Monochrome message colours, the text blinking black on green).
TEST(SettingsFaults, ReportColoursByTheDisplayLineAsWritten) {
  struct Case {
    const char* mode;
    int text, cleared;  // the attributes of the report and of the rest of the area
  } cases[] = {
      {"Monochrome", 0x97, 0x17}, {"EGA", 0x06, 0x05}, {"ega", 0xA0, 0x17}, {"MONO", 0xA0, 0x17}};
  for (const auto& c : cases) {
    ProgramRun run;
    run.writeFile("mardovex.dat", std::string("games/\r\nAnn\r\n") + c.mode + "\r\n");
    EXPECT_EQ(run.run(""), 3) << c.mode;
    EXPECT_EQ(run.text(20, 1, 24), "Input past end of file. ") << c.mode;
    EXPECT_EQ(run.attr(20, 1), c.text) << c.mode;
    EXPECT_EQ(run.attr(25, 80), c.cleared) << c.mode;
  }
}

// A directory line written without its closing separator (by hand, or by an older copy)
// still names the directory: games are saved in it, not beside it under a glued name.
TEST(SettingsFaults, DirectoryLineWithoutItsSeparatorGetsOne) {
  for (const char* line : {"games", "games\\"}) {
    ProgramRun run;
    run.writeFile("mardovex.dat", SettingsBytes(line, "", "Monochrome", "None"));
    std::filesystem::create_directory(run.dir() / "games");
    run.run("FSKASP<CR>");
    EXPECT_EQ(run.text(20, 38, 13), "games/KASP---") << line << "\n" << run.screenText();
    EXPECT_TRUE(run.exists("games/KASP----.GAM")) << line;
    EXPECT_FALSE(run.exists("gamesKASP----.GAM")) << line;
  }
}

// A working directory removed under the program: nothing there can be read or written.
// The options screen's write fails and is reported, and start-up completes.
TEST(SettingsFaults, RemovedWorkingDirectory) {
  ProgramRun run;
  const std::string dir = run.dir().string();
  for (const char* keys : {"<CR><CR><CR><CR>", "<CR><CR><CR><CR>x"}) {
    run.writeFile("keys", keys);
    std::filesystem::create_directory(run.dir() / "gone");
    const std::string command = "cd '" + dir + "/gone' && rmdir '" + dir +
                                "/gone' && MARDOVEX_PRINTER='" + dir +
                                "/printer' '" MDX_BINARY "' --headless -s '" + dir +
                                "/keys' --screen-dump '" + dir + "/screen' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << keys;
    std::istringstream screen(run.readFile("screen"));
    std::vector<std::string> rows(1);
    for (std::string line; std::getline(screen, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 26u);
    if (std::string(keys).back() == '>') {
      EXPECT_NE(rows[20].find("Press any key to continue"), std::string::npos) << rows[20];
    } else {
      EXPECT_EQ(rows[20].substr(0, kHeader.size() + 3), kHeader + "./*") << rows[20];
      EXPECT_EQ(rows[18].substr(0, 5), "  a  ") << "the board frame";
    }
  }
}

TEST(SettingsFaults, DefaultsForTheRestAreThoseOfTheOptionsScreen) {
  ProgramRun run;
  run.writeFile("mardovex.dat", "games/\r\nAnn\r\n");
  run.run(
      "x"
      "UO<CR><CR>");
  EXPECT_EQ(run.text(21, 4, 26), "Default directory = games/");
  EXPECT_EQ(run.text(22, 4, 11), "Owner = Ann");
  run.run(
      "x"
      "UO<CR><CR><CR>");
  EXPECT_EQ(run.text(23, 4, 20), "Display = Monochrome");
  run.run(
      "x"
      "UO<CR><CR><CR><CR>");
  EXPECT_EQ(
      run.readFile("mardovex.dat"),
      SettingsBytes("games/", "Ann", "Monochrome", "English algebraic", {0, 4, 1, 63, 0, 3, 6}));
}

TEST(SettingsFaults, TranslationNamingNoNotationCountsAsNone) {
  ProgramRun run;
  run.writeFile("mardovex.dat", SettingsBytes("./", "", "Monochrome", "Klingon"));
  run.run("UO<CR><CR><CR>");
  EXPECT_EQ(run.text(24, 4, 19), "Translation = None ") << run.screenText();
}

TEST(DisplayFallback, CgaAndEgaResetToMonochromeAndRestart) {
  for (const char* mode : {"EGA", "CGA", "vga"}) {
    ProgramRun run;
    run.writeFile("mardovex.dat",
                  SettingsBytes("games/", "Ann", mode, "None", {1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(run.run(""), 3);
    EXPECT_EQ(run.text(20, 1, 49), "Illegal function call!  Press any key to continue") << mode;
    EXPECT_EQ(run.run("x"), 3);
    EXPECT_EQ(
        run.readFile("mardovex.dat"),
        SettingsBytes("games/", "Ann", "Monochrome", "English algebraic", {0, 0, 0, 0, 0, 0, 0}))
        << mode;
    EXPECT_EQ(run.row(20).substr(0, kHeader.size()), kHeader) << mode << "\n" << run.screenText();
    EXPECT_EQ(run.text(20, 38, 7), "games/*");
    // The fresh start is in "Monochrome": message colours 7 on 1.
    EXPECT_EQ(run.attr(20, 1), 0x17) << mode;
  }
}

// A settings file that cannot be rewritten: both errors are reported once, and the fresh
// start goes on in "Monochrome" instead of failing the same way again and again.
TEST(DisplayFallback, SettingsFileThatCannotBeRewritten) {
  ProgramRun run;
  const std::string old = SettingsBytes("games/", "Ann", "EGA", "None");
  run.writeFile("mardovex.dat", old);
  std::filesystem::permissions(run.dir() / "mardovex.dat", std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::group_read);
  EXPECT_EQ(run.run("x"), 3);
  EXPECT_EQ(run.text(20, 1, 34), "Bad path Press any key to continue") << run.screenText();
  EXPECT_EQ(run.run("xx"), 3);
  EXPECT_EQ(run.text(20, 1, 44), kHeader + "games/*") << run.screenText();
  EXPECT_EQ(run.attr(20, 1), 0x17) << "the message colours of Monochrome";
  EXPECT_EQ(run.readFile("mardovex.dat"), old);
}

TEST(DisplayFallback, ChosenOnTheOptionsScreen) {
  ProgramRun run;
  // Before the first settings exist no mode is active, so the colour items are asked too.
  EXPECT_EQ(run.run("<CR><CR><Down><CR><CR>"
                    "<CR><CR><CR><CR><CR><CR><CR>"),
            3);
  EXPECT_EQ(run.text(20, 1, 49), "Illegal function call!  Press any key to continue")
      << run.screenText();
  EXPECT_EQ(run.run("x"), 3);
  EXPECT_EQ(run.text(20, 1, 40), kHeader + "./*");
}

}  // namespace
}  // namespace mdx::test
